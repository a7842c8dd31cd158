#include "drav/Math/Vector3dUtils.h"

#include <cmath>

namespace drav {

namespace {

// The unit directions of both vectors; false when either is the zero vector and has no direction.
bool GetDirections(const Vector3d& a, const Vector3d& b, Vector3d& unitA, Vector3d& unitB) {
    unitA = a.GetNormalized();
    unitB = b.GetNormalized();
    return unitA != Vector3d::Zero() && unitB != Vector3d::Zero();
}

}  // namespace

bool Vector3dUtils::Decompose(const Vector3d& vector, const Vector3d& axis, Vector3d& along, Vector3d& rest) {
    const Vector3d unitAxis = axis.GetNormalized();
    if (unitAxis == Vector3d::Zero()) {
        return false;
    }
    along = unitAxis * vector.Dot(unitAxis);
    rest = vector - along;
    return true;
}

double Vector3dUtils::Distance(const Vector3d& a, const Vector3d& b) {
    return (a - b).Length();
}

bool Vector3dUtils::IsEqual(const Vector3d& a, const Vector3d& b, double tolerance) {
    return Distance(a, b) <= tolerance;
}

bool Vector3dUtils::IsParallel(const Vector3d& a, const Vector3d& b, double tolerance) {
    Vector3d unitA;
    Vector3d unitB;
    return GetDirections(a, b, unitA, unitB) && unitA.Cross(unitB).Length() <= tolerance;
}

bool Vector3dUtils::IsPerpendicular(const Vector3d& a, const Vector3d& b, double tolerance) {
    Vector3d unitA;
    Vector3d unitB;
    return GetDirections(a, b, unitA, unitB) && std::fabs(unitA.Dot(unitB)) <= tolerance;
}

Vector3d Vector3dUtils::RotateVectorAroundAxis(const Vector3d& vector, const Vector3d& axis, double radians) {
    const Vector3d k = axis.GetNormalized();
    if (k == Vector3d::Zero()) {
        return vector;
    }
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Rodrigues' rotation formula.
    return vector * cosine + k.Cross(vector) * sine + k * (k.Dot(vector) * (1.0 - cosine));
}

}  // namespace drav
