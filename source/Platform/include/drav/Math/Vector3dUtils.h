#pragma once

#include "drav/Math/Vector3d.h"

namespace drav {

// Operations on world vectors. Tolerances are explicit: a length (mm) where points or vectors are compared
// by distance, the sine or cosine of an angle (dimensionless) where directions are compared.
class Vector3dUtils {
public:
    // Splits `vector` into `along`, its component along `axis`, and `rest`, the remainder
    // (along + rest == vector). False, with both outputs untouched, when the axis is the zero vector.
    static bool Decompose(const Vector3d& vector, const Vector3d& axis, Vector3d& along, Vector3d& rest);

    static double Distance(const Vector3d& a, const Vector3d& b);
    // Whether the points are at most `tolerance` (a length) apart.
    static bool IsEqual(const Vector3d& a, const Vector3d& b, double tolerance);
    // Whether the directions are the same or opposite: the sine of the angle between them is at most
    // `tolerance`. A zero vector is parallel to nothing.
    static bool IsParallel(const Vector3d& a, const Vector3d& b, double tolerance);
    // Whether the cosine of the angle between the directions is at most `tolerance` in magnitude. A zero
    // vector is perpendicular to nothing.
    static bool IsPerpendicular(const Vector3d& a, const Vector3d& b, double tolerance);
    // `vector` turned by `radians` about `axis`, right-handed: a quarter turn of (1, 0, 0) about (0, 0, 1)
    // gives (0, 1, 0). A zero axis leaves the vector as it is.
    static Vector3d RotateVectorAroundAxis(const Vector3d& vector, const Vector3d& axis, double radians);
};

}  // namespace drav
