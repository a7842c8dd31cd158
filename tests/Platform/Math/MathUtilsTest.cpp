#include <gtest/gtest.h>

#include <cmath>

#include "drav/Foundation/Constants.h"
#include "drav/Math/MathUtils.h"

namespace {

using drav::MathUtils;

struct ComparisonCase {
    double a;
    double b;
    double tolerance;
    bool equal;
    bool less;
    bool greater;
};

// 0.5, 0.25 and 2^-20 are exact in binary, so the cases at the tolerance are exactly at it.
const ComparisonCase kComparisonCases[] = {
    {1.0, 1.0, 0.5, true, false, false},
    {1.0, 1.25, 0.5, true, false, false},
    {1.25, 1.0, 0.5, true, false, false},
    {1.0, 1.5, 0.5, true, false, false},            // b - a exactly the tolerance: equal, not less
    {1.5, 1.0, 0.5, true, false, false},            // a - b exactly the tolerance: equal, not greater
    {1.0, 1.5 + 0x1p-20, 0.5, false, true, false},  // just beyond: less
    {1.5 + 0x1p-20, 1.0, 0.5, false, false, true},  // just beyond: greater
    {-3.0, 3.0, 0.5, false, true, false},
    {2.0, 2.0, 0.0, true, false, false},  // no tolerance: exact
    {2.0, 2.0 + 0x1p-40, 0.0, false, true, false},
    {0.0, 0.5e-9, drav::Constants::DOUBLE_EPS, true, false, false},
    {0.0, 2e-9, drav::Constants::DOUBLE_EPS, false, true, false},
    {0.0, -2e-9, drav::Constants::DOUBLE_EPS, false, false, true},
};

TEST(MathUtils, ComparisonsHonourTheToleranceAtAndAroundIt) {
    for (const ComparisonCase& c : kComparisonCases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " within " << c.tolerance);
        EXPECT_EQ(MathUtils::IsEqual(c.a, c.b, c.tolerance), c.equal);
        EXPECT_EQ(MathUtils::IsLessThan(c.a, c.b, c.tolerance), c.less);
        EXPECT_EQ(MathUtils::IsGreaterThan(c.a, c.b, c.tolerance), c.greater);
    }
}

TEST(MathUtils, ConvertsBetweenDegreesAndRadians) {
    const double pi = std::acos(-1.0);
    const struct {
        double degrees;
        double radians;
    } cases[] = {{0.0, 0.0}, {90.0, pi / 2.0}, {180.0, pi}, {-45.0, -pi / 4.0}, {720.0, 4.0 * pi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(MathUtils::AngleToRadians(c.degrees), c.radians, 1e-15);
        EXPECT_NEAR(MathUtils::RadiansToAngle(c.radians), c.degrees, 1e-12);
    }
}

}  // namespace
