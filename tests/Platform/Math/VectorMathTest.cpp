/*
 * Pins the arithmetic, normalising and tolerance rules of the vector types and of the
 * Vector3dUtils functions on top of them. Most of the utility tests run a table of cases through
 * one function and name the failing case with SCOPED_TRACE. Results that binary fractions can hold
 * are compared exactly, while those that pass through a root, a division or a trigonometric
 * function get a tolerance. Zero vectors recur throughout, because they have no direction and each
 * function has to settle what it does with them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Math/Vector2i.h"
#include "drav/Foundation/Constants.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"
#include "drav/Math/Vector3dUtils.h"

namespace {

using drav::Vector2d;
using drav::Vector3d;
using drav::Vector3dUtils;

const double kPi = std::acos(-1.0);

// The tolerance is absolute and applies to each component by itself, not to the distance between
// the vectors. Callers may tighten it, as the Normalize test does with 1e-15.
void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

TEST(Vector3d, ArithmeticAndProducts) {
    // The components are whole numbers or halves, which binary holds exactly, so sums and products
    // can be compared with EXPECT_EQ. The dot product is -4 + 1 + 6 = 3, and the first component
    // of the cross product is 2 * 2 - 3 * 0.5 = 2.5.
    const Vector3d a(1.0, 2.0, 3.0);
    const Vector3d b(-4.0, 0.5, 2.0);
    EXPECT_EQ(a + b, Vector3d(-3.0, 2.5, 5.0));
    EXPECT_EQ(a - b, Vector3d(5.0, 1.5, 1.0));
    EXPECT_EQ(-a, Vector3d(-1.0, -2.0, -3.0));
    EXPECT_EQ(a * 2.0, Vector3d(2.0, 4.0, 6.0));
    EXPECT_EQ(2.0 * a, a * 2.0);
    EXPECT_EQ(a / 2.0, Vector3d(0.5, 1.0, 1.5));
    EXPECT_DOUBLE_EQ(a.Dot(b), 3.0);
    EXPECT_EQ(a.Cross(b), Vector3d(2.5, -14.0, 8.5));
    // Right-handed: X × Y = Z, and the product is against the order.
    EXPECT_EQ(Vector3d::UnitX().Cross(Vector3d::UnitY()), Vector3d::UnitZ());
    EXPECT_EQ(Vector3d::UnitY().Cross(Vector3d::UnitX()), -Vector3d::UnitZ());
    EXPECT_DOUBLE_EQ(Vector3d(2.0, 3.0, 6.0).Length(), 7.0);
    EXPECT_DOUBLE_EQ(Vector3d(2.0, 3.0, 6.0).SqrLength(), 49.0);
    EXPECT_EQ(a.Vec2d(), Vector2d(1.0, 2.0));

    Vector3d c = a;
    // Adding b and taking a away gives back b to the last bit only because these values do not
    // round; other operands could miss by a little.
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    c.SetZ(9.0);
    EXPECT_EQ(c, Vector3d(-4.0, 0.5, 9.0));
}

TEST(Vector3d, EqualityIsExact) {
    EXPECT_EQ(Vector3d(1.0, 2.0, 3.0), Vector3d(1.0, 2.0, 3.0));
    // Doubles near 3 are about 4.4e-16 apart, so adding 1e-15 does reach a different number. A
    // much smaller step would round back to 3 and the check would fail.
    EXPECT_NE(Vector3d(1.0, 2.0, 3.0), Vector3d(1.0, 2.0, 3.0 + 1e-15));
    EXPECT_EQ(Vector3d::Zero(), Vector3d());
}

TEST(Vector3d, NormalizeMakesAUnitVectorAndReturnsTheFormerLength) {
    Vector3d v(0.0, -3.0, 4.0);
    EXPECT_DOUBLE_EQ(v.Normalize(), 5.0);
    ExpectNear(v, Vector3d(0.0, -0.6, 0.8), 1e-15);

    // Far below where the squared length underflows: still a unit vector.
    Vector3d tiny(1e-200, 0.0, 1e-200);
    // The square of 1e-200 would be 1e-400, which a double holds as 0. A length taken from the
    // plain sum of squares would therefore be 0, and the vector would pass for the zero vector.
    tiny.Normalize();
    EXPECT_NEAR(tiny.Length(), 1.0, 1e-15);

    const Vector3d constant(10.0, 0.0, 0.0);
    // GetNormalized returns the unit vector and leaves its object alone, whereas Normalize changes
    // the object and returns the old length.
    EXPECT_EQ(constant.GetNormalized(), Vector3d::UnitX());
    EXPECT_EQ(constant, Vector3d(10.0, 0.0, 0.0));
}

TEST(Vector3d, NormalizingTheZeroVectorGivesTheZeroVector) {
    Vector3d zero;
    // Dividing by the zero length would give NaN, and NaN is unequal even to itself, so these
    // exact comparisons also rule that out.
    EXPECT_EQ(zero.Normalize(), 0.0);
    EXPECT_EQ(zero, Vector3d::Zero());
    EXPECT_EQ(Vector3d::Zero().GetNormalized(), Vector3d::Zero());
}

TEST(Vector3d, IsZeroComparesTheLengthWithTheTolerance) {
    const double eps = drav::Constants::DOUBLE_EPS;
    const struct {
        Vector3d vector;
        double tolerance;
        bool zero;
    } cases[] = {
        {Vector3d::Zero(), 0.0, true},
        {Vector3d(0.0, 0.0, 1e-300), 0.0, false},
        {Vector3d(0.5, 0.0, 0.0), 0.5, true},  // at the tolerance
        {Vector3d(0.5 + 0x1p-30, 0.0, 0.0), 0.5, false},
        {Vector3d(0.3, 0.4, 0.0), 0.5, true},  // the length counts, not each component
        {Vector3d(0.3, 0.4, 0.1), 0.5, false},
        {Vector3d(0.5e-9, -0.5e-9, 0.0), eps, true},
        {Vector3d(0.8e-9, 0.8e-9, 0.0), eps, false},
    };
    // The limit is inclusive and applies to the Euclidean length: (0.3, 0.4, 0.1) is about 0.51
    // long and fails at 0.5 although each component is below it. Likewise 0.8e-9 twice gives about
    // 1.13e-9, beyond eps. The entry of 1e-300 with tolerance 0 must count as non-zero, which a
    // comparison of squared lengths would miss, since its square underflows to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vector.X() << ", " << c.vector.Y() << ", " << c.vector.Z());
        EXPECT_EQ(c.vector.IsZero(c.tolerance), c.zero);
    }
}

TEST(Vector2d, ArithmeticAndProducts) {
    const Vector2d a(3.0, 4.0);
    const Vector2d b(-1.0, 2.0);
    EXPECT_EQ(a + b, Vector2d(2.0, 6.0));
    EXPECT_EQ(a - b, Vector2d(4.0, 2.0));
    EXPECT_EQ(-a, Vector2d(-3.0, -4.0));
    EXPECT_EQ(0.5 * a, Vector2d(1.5, 2.0));
    EXPECT_EQ(a / 2.0, Vector2d(1.5, 2.0));
    // Dot is 3 * -1 + 4 * 2 = 5 and Cross is the single number 3 * 2 - 4 * -1 = 10, whose sign
    // tells on which side of a the vector b lies.
    EXPECT_DOUBLE_EQ(a.Dot(b), 5.0);
    EXPECT_DOUBLE_EQ(a.Cross(b), 10.0);  // b lies counter-clockwise of a
    EXPECT_DOUBLE_EQ(b.Cross(a), -10.0);
    EXPECT_DOUBLE_EQ(a.Length(), 5.0);
    EXPECT_DOUBLE_EQ(a.SqrLength(), 25.0);
    EXPECT_NE(a, Vector2d(3.0, 4.0 + 1e-15));
}

TEST(Vector2i, HoldsItsCoordinates) {
    drav::Vector2i position(12, -7);
    EXPECT_EQ(position.X(), 12);
    EXPECT_EQ(position.Y(), -7);
    position.SetY(3);
    EXPECT_EQ(position, drav::Vector2i(12, 3));
    // Equality depends on the order of the coordinates, so swapped values differ.
    EXPECT_NE(position, drav::Vector2i(3, 12));
}

TEST(Vector3dUtils, DecomposeSplitsAlongTheAxisAndTheRest) {
    const struct {
        Vector3d vector;
        Vector3d axis;
        Vector3d along;
        Vector3d rest;
    } cases[] = {
        {{3.0, 4.0, 5.0}, {0.0, 0.0, 2.0}, {0.0, 0.0, 5.0}, {3.0, 4.0, 0.0}},   // axis length is irrelevant
        {{3.0, 4.0, 5.0}, {0.0, 0.0, -1.0}, {0.0, 0.0, 5.0}, {3.0, 4.0, 0.0}},  // and so is its sense
        {{3.0, 4.0, 5.0}, {1.0, 1.0, 0.0}, {3.5, 3.5, 0.0}, {-0.5, 0.5, 5.0}},
        {{-2.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {-2.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},  // against the axis
        {{0.0, 7.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 7.0, 0.0}},
    };
    // The two parts add up to the vector, and the first is axis * (vector·axis / axis·axis). For
    // (3, 4, 5) on (1, 1, 0) that factor is 7 / 2, which gives (3.5, 3.5, 0) and leaves (-0.5,
    // 0.5, 5).
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis.X() << ", " << c.axis.Y() << ", " << c.axis.Z());
        Vector3d along;
        Vector3d rest;
        // A failed call leaves the outputs as they were, so there would be nothing to compare; the
        // assertion ends the test at that case.
        ASSERT_TRUE(Vector3dUtils::Decompose(c.vector, c.axis, along, rest));
        ExpectNear(along, c.along);
        ExpectNear(rest, c.rest);
    }
}

TEST(Vector3dUtils, DecomposeAlongAZeroAxisFailsAndLeavesTheOutputs) {
    // The outputs start with different non-zero values, so a function that cleared, swapped or
    // overwrote them before failing would be noticed.
    Vector3d along(1.0, 1.0, 1.0);
    Vector3d rest(2.0, 2.0, 2.0);
    EXPECT_FALSE(Vector3dUtils::Decompose(Vector3d(3.0, 4.0, 5.0), Vector3d::Zero(), along, rest));
    EXPECT_EQ(along, Vector3d(1.0, 1.0, 1.0));
    EXPECT_EQ(rest, Vector3d(2.0, 2.0, 2.0));
}

TEST(Vector3dUtils, DistanceAndIsEqualMeasureThePointsApart) {
    EXPECT_DOUBLE_EQ(Vector3dUtils::Distance(Vector3d(1.0, 2.0, 3.0), Vector3d(4.0, 6.0, 3.0)), 5.0);
    const Vector3d p(10.0, 20.0, 30.0);
    EXPECT_TRUE(
        Vector3dUtils::IsEqual(p, p + Vector3d(0.3, 0.0, 0.4), 0.5));  // distance 0.5, at the tolerance
    // The distance is now sqrt(0.09 + 0.1681), about 0.508, although neither offset alone exceeds
    // 0.5.
    EXPECT_FALSE(Vector3dUtils::IsEqual(p, p + Vector3d(0.3, 0.0, 0.41), 0.5));
    EXPECT_TRUE(Vector3dUtils::IsEqual(p, p, 0.0));
}

TEST(Vector3dUtils, IsParallelAcceptsBothSensesWithinTheSineTolerance) {
    const double eps = drav::Constants::DOUBLE_EPS;
    const struct {
        Vector3d a;
        Vector3d b;
        bool parallel;
    } cases[] = {
        {{1.0, 2.0, 3.0}, {2.0, 4.0, 6.0}, true},
        {{1.0, 2.0, 3.0}, {-0.5, -1.0, -1.5}, true},  // opposite sense
        {{0.0, 0.0, 1.0}, {0.0, 0.0, -1000.0}, true},
        {{1.0, 0.0, 0.0}, {1.0, 0.5e-9, 0.0}, true},   // within the tolerance
        {{1.0, 0.0, 0.0}, {-1.0, 0.5e-9, 0.0}, true},  // within it, opposite sense
        {{1.0, 0.0, 0.0}, {1.0, 2e-9, 0.0}, false},
        {{1.0, 0.0, 0.0}, {1000.0, 0.5e-6, 0.0}, true},  // an angle, not a distance
        {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, false},
        {{1.0, 1.0, 0.0}, {1.0, 0.0, 0.0}, false},
        {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, false},  // the zero vector has no direction
        {{1.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, false},
    };
    // The measure is the sine of the angle, |a × b| / (|a| |b|). For (1, 0, 0) and (1000, 0.5e-6,
    // 0) the cross product is 0.5e-6 long, and dividing by 1000 gives 0.5e-9, within eps; without
    // that division long vectors would be rejected.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.X() << ", " << c.a.Y() << ", " << c.a.Z() << ") and ("
                                        << c.b.X() << ", " << c.b.Y() << ", " << c.b.Z() << ")");
        EXPECT_EQ(Vector3dUtils::IsParallel(c.a, c.b, eps), c.parallel);
        // Swapping the arguments only flips the cross product, so the answer has to stay the same.
        EXPECT_EQ(Vector3dUtils::IsParallel(c.b, c.a, eps), c.parallel);
    }
}

TEST(Vector3dUtils, IsPerpendicularWithinTheCosineTolerance) {
    const double eps = drav::Constants::DOUBLE_EPS;
    const struct {
        Vector3d a;
        Vector3d b;
        bool perpendicular;
    } cases[] = {
        {{1.0, 0.0, 0.0}, {0.0, 5.0, 0.0}, true},    {{1.0, 1.0, 0.0}, {-3.0, 3.0, 7.0}, true},
        {{1.0, 0.0, 0.0}, {0.5e-9, 1.0, 0.0}, true}, {{1.0, 0.0, 0.0}, {-0.5e-9, 1.0, 0.0}, true},
        {{1.0, 0.0, 0.0}, {2e-9, 1.0, 0.0}, false},  {{1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, false},
        {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, false},
    };
    // The cosine counts without its sign, so a lean of 0.5e-9 to either side passes. A zero vector
    // has a dot product of 0 with everything, yet it must give false, so a small dot product alone
    // is not enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.X() << ", " << c.a.Y() << ", " << c.a.Z() << ") and ("
                                        << c.b.X() << ", " << c.b.Y() << ", " << c.b.Z() << ")");
        EXPECT_EQ(Vector3dUtils::IsPerpendicular(c.a, c.b, eps), c.perpendicular);
    }
}

TEST(Vector3dUtils, RotateVectorAroundAxisIsRightHanded) {
    const struct {
        Vector3d vector;
        Vector3d axis;
        double radians;
        Vector3d expected;
    } cases[] = {
        {Vector3d::UnitX(), Vector3d::UnitZ(), kPi / 2.0, Vector3d::UnitY()},
        {Vector3d::UnitX(), -Vector3d::UnitZ(), kPi / 2.0, -Vector3d::UnitY()},
        {Vector3d::UnitX(), Vector3d::UnitZ(), -kPi / 2.0, -Vector3d::UnitY()},
        {Vector3d::UnitX(), Vector3d(0.0, 0.0, 5.0), kPi / 2.0, Vector3d::UnitY()},  // axis length ignored
        {Vector3d(2.0, 0.0, 0.0), Vector3d::UnitZ(), kPi, Vector3d(-2.0, 0.0, 0.0)},
        {Vector3d(1.0, 0.0, 3.0), Vector3d::UnitZ(), kPi / 2.0,
         Vector3d(0.0, 1.0, 3.0)},  // keeps the axial part
        {Vector3d::UnitY(), Vector3d::UnitX(), kPi / 2.0, Vector3d::UnitZ()},
        {Vector3d::UnitX(), Vector3d(1.0, 1.0, 1.0), 2.0 * kPi / 3.0, Vector3d::UnitY()},  // cycles the axes
        {Vector3d(1.0, 2.0, 3.0), Vector3d::Zero(), kPi / 2.0, Vector3d(1.0, 2.0, 3.0)},
    };
    // Seen against the axis direction, a positive angle turns counter-clockwise, so reversing the
    // axis has the same effect as negating the angle. A third of a turn about (1, 1, 1) takes X to
    // Y, and a zero axis returns the vector unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis (" << c.axis.X() << ", " << c.axis.Y() << ", " << c.axis.Z()
                                        << "), " << c.radians << " rad");
        // kPi is only the nearest double to pi, so the cosine of kPi / 2 is about 6e-17 rather
        // than 0, and an exact comparison would fail.
        ExpectNear(Vector3dUtils::RotateVectorAroundAxis(c.vector, c.axis, c.radians), c.expected);
    }
}

}  // namespace
