#pragma once

#include <cstdint>
#include <vector>

#include "Foundation/ElementId.h"
#include "Math/Vector3d.h"
#include "QvTemporaryDimensionInteractionExport.h"

namespace drav {
class ISnap;
class IUiView;
}  // namespace drav

namespace qv {

class ITemporaryDimensionDriveObject;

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
    // that it measures a whole multiple of the increment step; the corrections add up.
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
    // rounds down); the distance itself without a usable step.
    static double GetSnapLength(const drav::IUiView* view, const drav::Vector3d& p1,
                                const drav::Vector3d& p2);

    static bool m_bTemporaryReferencePointEnable;
    static std::int32_t m_temporaryReferencePointActiveTime;
};

}  // namespace qv
