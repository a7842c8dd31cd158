#pragma once

#include <vector>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Coordinate3d.h"
#include "drav/Math/Vector3d.h"

namespace drav {

class ICurve3d;
class IDocument;
class IPickFilter;

// What a rectangle pick looks for. The pick volume is a box in the rectangle's frame: across, the rectangle
// spanned by the two corners (their X and Y in the frame), grown on every side by the pick tolerance; in
// depth, the span of the pick ray (its end points' Z in the frame).
class IRectPickContext : public IObject {
    DRAV_ROOT_OBJECT_KIND(IRectPickContext)
public:
    virtual ~IRectPickContext() = default;

    // Never empty.
    static OwnerPtr<IRectPickContext> Create();

    // The document whose elements are picked; required.
    virtual void SetDocument(IDocument* document) = 0;
    // A world length, from the viewer context (IViewerContext::GetPickTolerance); 0 by default.
    virtual void SetPickTolerance(double tolerance) = 0;
    // Elements passed over, from the view (IUiView::GetHiddenElementIds); none by default.
    virtual void SetHiddenElementIds(const std::vector<ElementId>& hiddenElementIds) = 0;
    // The line of sight whose span gives the depth of the pick; required. The context keeps its end
    // points, not the curve. Null removes it.
    virtual void SetPickRay(const ICurve3d* ray) = 0;
    // Required. The corners may come in any order; only their coordinates in the frame count.
    virtual void SetRectangle(const Vector3d& corner, const Vector3d& oppositeCorner,
                              const Coordinate3d& frame) = 0;
    // On: the pick takes the nodes that meet the pick volume (a crossing pick). Off, the default: it takes
    // only elements whose every visible node lies inside the volume (a window pick).
    virtual void SetPickCrossing(bool crossing) = 0;
    // Held weakly; none by default, which allows every element and node.
    virtual void SetPickFilter(IPickFilter* filter) = 0;
};

}  // namespace drav
