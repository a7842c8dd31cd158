#include "drav/Math/MathUtils.h"

#include <cmath>

namespace drav {

namespace {
constexpr double PI = 3.14159265358979323846;
}

bool MathUtils::IsEqual(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

bool MathUtils::IsLessThan(double a, double b, double tolerance) {
    return a < b - tolerance;
}

bool MathUtils::IsGreaterThan(double a, double b, double tolerance) {
    return a > b + tolerance;
}

double MathUtils::AngleToRadians(double degrees) {
    return degrees * PI / 180.0;
}

double MathUtils::RadiansToAngle(double radians) {
    return radians * 180.0 / PI;
}

}  // namespace drav
