#include "drav/Math/Coordinate3dUtils.h"

#include "drav/Math/Vector3dUtils.h"

namespace drav {

bool Coordinate3dUtils::IsEqual(const Coordinate3d& a, const Coordinate3d& b, double tolerance) {
    return Vector3dUtils::IsEqual(a.GetOrigin(), b.GetOrigin(), tolerance) &&
           Vector3dUtils::IsEqual(a.GetX(), b.GetX(), tolerance) &&
           Vector3dUtils::IsEqual(a.GetY(), b.GetY(), tolerance) &&
           Vector3dUtils::IsEqual(a.GetZ(), b.GetZ(), tolerance);
}

}  // namespace drav
