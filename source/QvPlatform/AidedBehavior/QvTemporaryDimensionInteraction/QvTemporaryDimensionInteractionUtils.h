#pragma once

#include <cstdint>
#include <vector>

#include "Foundation/ElementId.h"
#include "Foundation/OwnerPtr.h"
#include "Geometry/ICurve3d.h"
#include "Math/Vector3d.h"
#include "Pick/IPickFilter.h"
#include "Pick/IPickTarget.h"
#include "QvTemporaryDimensionInteractionExport.h"
#include "TemporaryDimension/TemporaryDimensionReference.h"

namespace drav {
class IDocument;
class IElement;
class IGraphicsNodeReference;
class ISnap;
class IUiView;
}  // namespace drav

namespace qv {

class ITemporaryDimensionDriveObject;

// Restricts a pick while one end of a temporary length dimension is dragged. The target-side grip may land
// only on another straight reference of the dimensioned element; the other-side grip on a straight reference
// of any other element but temporary dimensions, their grip points and elevations. Either way the reference
// must run across the dimension, and the other end of a single-sided dimension must stay on its side.
class TemporaryDimensionGripPointPickFilter : public drav::IPickFilter {
public:
    // Neither is checked here: a filter without document or grip point allows nothing. The document is found
    // again by its run-time id at every test, so a closed one reads as none.
    TemporaryDimensionGripPointPickFilter(drav::IDocument* pDoc, const drav::ElementId& gripPointId);
    TemporaryDimensionGripPointPickFilter(const TemporaryDimensionGripPointPickFilter&) = delete;
    TemporaryDimensionGripPointPickFilter& operator=(const TemporaryDimensionGripPointPickFilter&) = delete;

    bool AllowElement(const drav::ElementId& elementId) override;
    bool AllowGraphicsNode(const drav::IGraphicsNodeReference& nodeReference) override;
    // Curves and faces only: the nodes whose straight geometry can be read.
    bool SetPickTargetOption(drav::IPickTarget* pPickTarget) override;

private:
    drav::RuntimeId m_documentId = drav::InvalidRuntimeId;
    drav::ElementId m_gripPointId;
};

// What the host's placement tools and grip actions ask of the temporary dimensions, and the settings of
// the host's temporary reference point.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionInteractionUtils {
public:
    // Increment snap: while the first point of a line-like or point-like element is placed, its reference
    // dimensions measure whole multiples of the smallest snap increment that spans at least two pixels.

    // Whether the increment snap applies to a point placed with this snap: the settings allow it and the
    // cursor snapped to nothing (null) or onto an element's line.
    static bool IsAjustByTemporaryDimensionIncrementSnap(const drav::ISnap* snap);
    // The ids of the drive object's listed dimensions, in list order.
    static std::vector<drav::ElementId> GetAllTemporaryDimensionIds(
        const ITemporaryDimensionDriveObject* driveObject);
    // `point` moved, for each valid listed length dimension whose id is in `ids`, along that dimension so
    // that it measures a whole multiple of the increment step; the corrections add up, but one that would
    // carry the point past the largest numbers is left out.
    static drav::Vector3d GetPointAjustedByTemporaryDimensionIncrementSnap(
        const drav::IUiView* view, const drav::Vector3d& point, ITemporaryDimensionDriveObject* driveObject,
        const std::vector<drav::ElementId>& ids);

    // Whether the host's temporary reference point may be launched for a door, window or wall hole placed
    // with this snap.
    static bool IsLanchReferencePointToCreateWindowDoorHole(const drav::ISnap* snap);
    static void SetTemporaryReferencePointEnable(bool enable);
    static bool GetTemporaryReferencePointEnable();
    // Only kept for the host: the module gives the active time no meaning.
    static void SetTemporaryReferencePointActiveTime(std::int32_t activeTime);
    static std::int32_t GetTemporaryReferencePointActiveTime();
    // Back to enabled, active time 1.
    static void ResetTemporaryReferencePointEnableAndActiveTime();

private:
    // The distance of the points rounded to the nearest whole multiple of the increment step (half a step
    // rounds down); the distance itself when the settings give no usable step, 0.0 without snap settings.
    static double GetSnapLength(const drav::IUiView* view, const drav::Vector3d& p1,
                                const drav::Vector3d& p2);

    static bool m_bTemporaryReferencePointEnable;
    static std::int32_t m_temporaryReferencePointActiveTime;

public:
    // Grip-point dragging: what the host's grip action restricts its pick with and reports the picked node
    // to.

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
