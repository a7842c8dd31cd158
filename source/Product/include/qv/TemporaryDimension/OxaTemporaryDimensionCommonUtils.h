#pragma once

#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve3d.h"
#include "drav/Math/Vector3d.h"

namespace drav {
class IElement;
class IModelView;
}  // namespace drav

namespace qv {

// An element's reference points and position curve as a view shows them: in plan, at the height of the
// view's origin, whatever the element's own elevation.
class OxaTemporaryDimensionCommonUtils {
public:
    // Replaces `points` with the element's reference points: a curve element's start (factor 0.0), end
    // (factor 1.0) and, for an arc, its midpoint (factor 0.5); the single position point of an element
    // placed by a point (door, window, wall hole, column, point-family instance). False, `points`
    // untouched, for a null element or view, or an element placed neither by a point nor by a line or arc.
    static bool GetElementReferencePoints(const drav::IElement* element, std::vector<drav::Vector3d>& points,
                                          const drav::IModelView* modelView);
    // The curve through the element's reference points: a drav::ILine3d from start to end, or a
    // drav::IArc3d from start through the midpoint to end. Empty for a null element or view and for an
    // element that is not placed by a line or an arc.
    static drav::OwnerPtr<drav::ICurve3d> GetElementPositionGeometry(const drav::IElement* element,
                                                                     const drav::IModelView* modelView);
    // The same curve, kept with the element until it changes (see ElementPositionUtils::GetCurve); null
    // where GetElementPositionGeometry is empty. An element outside a document gets its curve made into
    // `made`.
    static const drav::ICurve3d* GetElementPositionCurve(const drav::IElement* element,
                                                         const drav::IModelView* modelView,
                                                         drav::OwnerPtr<drav::ICurve3d>& made);
};

}  // namespace qv
