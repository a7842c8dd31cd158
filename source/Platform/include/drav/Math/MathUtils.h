#pragma once

namespace drav {

// Comparisons of real numbers. Each tolerance is absolute and in the unit of the values compared: a
// length (mm) for lengths, radians for angles, nothing for dimensionless values.
class MathUtils {
public:
    // |a - b| <= tolerance.
    static bool IsEqual(double a, double b, double tolerance);
    // a < b - tolerance: smaller by more than the tolerance.
    static bool IsLessThan(double a, double b, double tolerance);
    // a > b + tolerance: greater by more than the tolerance.
    static bool IsGreaterThan(double a, double b, double tolerance);

    static double AngleToRadians(double degrees);
    static double RadiansToAngle(double radians);
};

}  // namespace drav
