#pragma once

#include "Foundation/ElementId.h"
#include "Foundation/OwnerPtr.h"
#include "Geometry/ICurve3d.h"
#include "Pick/IPickFilter.h"
#include "Pick/IPickTarget.h"
#include "QvTemporaryDimensionInteractionExport.h"
#include "TemporaryDimension/TemporaryDimensionReference.h"

namespace drav {
class IDocument;
class IElement;
class IGraphicsNodeReference;
}  // namespace drav

namespace qv {

// Restricts a pick while one end of a temporary length dimension is dragged. The target-side grip may land
// only on another straight reference of the dimensioned element; the other-side grip on a straight reference
// of any other element but temporary dimensions, their grip points and elevations. Either way the reference
// must run across the dimension, and the other end of a single-sided dimension must stay on its side.
class TemporaryDimensionGripPointPickFilter : public drav::IPickFilter {
public:
    // Neither is checked here: a filter without document or grip point allows nothing.
    TemporaryDimensionGripPointPickFilter(drav::IDocument* pDoc, const drav::ElementId& gripPointId);
    TemporaryDimensionGripPointPickFilter(const TemporaryDimensionGripPointPickFilter&) = delete;
    TemporaryDimensionGripPointPickFilter& operator=(const TemporaryDimensionGripPointPickFilter&) = delete;

    bool AllowElement(const drav::ElementId& elementId) override;
    bool AllowGraphicsNode(const drav::IGraphicsNodeReference& nodeReference) override;
    // Curves and faces only: the nodes whose straight geometry can be read.
    bool SetPickTargetOption(drav::IPickTarget* pPickTarget) override;

private:
    drav::IDocument* m_pDoc;
    drav::ElementId m_gripPointId;
};

class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionInteractionUtils {
public:
    // A new filter for the drag of the grip point `gripPointId` of `pDoc`.
    static drav::OwnerPtr<drav::IPickFilter> GetTemporaryDimensionGripPointPickFilter(
        drav::IDocument* pDoc, const drav::ElementId& gripPointId);
    // A new pick target that takes curves and faces only; empty when the platform gives none.
    static drav::OwnerPtr<drav::IPickTarget> GetTemporaryDimensionGripPointPickTarget();
    // Re-attaches the end of the dragged grip point's dimension to the picked node and tells the reference
    // relationship manager, so that the next build of the element's dimensions keeps it. Neither redraws nor
    // commits.
    static bool UpdateTemporaryDimensionGripPoint(drav::IElement* pGripPoint,
                                                  const drav::IGraphicsNodeReference* pickNodeReference);
    // The grip point's own Reset; false, silently, for an element that is no grip point.
    static bool ResetTemporaryDimensionGripPoint(drav::IElement* pElement);
    // The picked node's geometry in the world, as the caller's own copy: a curve node's curve, or the line
    // a face shows edge-on on the current UI view's work plane. Empty on failure.
    static drav::OwnerPtr<drav::ICurve3d> GetCurve3dByGNodeReference(
        drav::IDocument* pDoc, const drav::IGraphicsNodeReference* pickNodeReference);

private:
    // A dimension reference to the picked curve or face, belonging to `pDoc`; `originalRef` is the one it
    // replaces. Empty for any other kind of node.
    static drav::OwnerPtr<TemporaryDimensionReference> ConvertReference(
        drav::IDocument* pDoc, const TemporaryDimensionReference* originalRef,
        const drav::IGraphicsNodeReference* pickNodeReference);
};

}  // namespace qv
