/*
 * Checks how a Coordinate3d frame is built from an origin with a Z axis, or with an X and a Y
 * axis, and how two frames compare exactly and within a tolerance. The frames are const locals,
 * built and read inside one test, so the tests share no state and need no order. Axes that went
 * through normalising are mostly compared within 1e-12, while EXPECT_EQ is kept for origins and
 * for axes that must come out exactly.
 */
#include <gtest/gtest.h>

#include "drav/Foundation/Constants.h"
#include "drav/Math/Coordinate3d.h"
#include "drav/Math/Coordinate3dUtils.h"
#include "drav/Math/Vector3d.h"

namespace {

using drav::Coordinate3d;
using drav::Coordinate3dUtils;
using drav::Vector3d;

void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

// The length of Z needs no check of its own: X and Y are unit and perpendicular, so their cross
// product is a unit vector, and matching it to Z settles length, direction and handedness at once.
// A left-handed frame would give -Z here.
void ExpectRightHandedOrthonormal(const Coordinate3d& frame) {
    EXPECT_NEAR(frame.GetX().Length(), 1.0, 1e-12);
    EXPECT_NEAR(frame.GetY().Length(), 1.0, 1e-12);
    EXPECT_NEAR(frame.GetX().Dot(frame.GetY()), 0.0, 1e-12);
    ExpectNear(frame.GetX().Cross(frame.GetY()), frame.GetZ());
}

TEST(Coordinate3d, DefaultIsTheWorldFrame) {
    const Coordinate3d frame;
    EXPECT_EQ(frame.GetOrigin(), Vector3d::Zero());
    EXPECT_EQ(frame.GetX(), Vector3d::UnitX());
    EXPECT_EQ(frame.GetY(), Vector3d::UnitY());
    EXPECT_EQ(frame.GetZ(), Vector3d::UnitZ());
}

TEST(Coordinate3d, FromAnOriginAndAZAxisBuildsAnOrthonormalFrameAroundIt) {
    // Neither the length nor the direction of Z may matter. The near-vertical entries are hard
    // because their cross product with world Z is tiny, about 0.0014 long for (1e-3, -1e-3, 1),
    // and the squares of 1e-200 underflow to 0.
    const Vector3d zAxes[] = {
        Vector3d::UnitZ(),        -Vector3d::UnitZ(),
        Vector3d::UnitX(),        Vector3d(0.0, -3.0, 0.0),
        Vector3d(1.0, 2.0, 3.0),  Vector3d(1e-3, -1e-3, 1.0),  // near world Z
        Vector3d(0.1, 0.0, -1.0), Vector3d(1e-200, 0.0, 1e-200),
    };
    const Vector3d origin(100.0, -20.0, 3.5);
    for (const Vector3d& z : zAxes) {
        SCOPED_TRACE(testing::Message() << z.X() << ", " << z.Y() << ", " << z.Z());
        const Coordinate3d frame(origin, z);
        EXPECT_EQ(frame.GetOrigin(), origin);
        ExpectNear(frame.GetZ(), z.GetNormalized());
        ExpectRightHandedOrthonormal(frame);
    }
}

TEST(Coordinate3d, FromTheWorldZAxisHasTheWorldAxes) {
    // A reference frame in a plan view with the view's normal as its Z axis is the default frame exactly.
    EXPECT_EQ(Coordinate3d(Vector3d::Zero(), Vector3d(0.0, 0.0, 2.0)), Coordinate3d());
    // Many X axes are perpendicular to a given Z, so this pins the one chosen: for Z along world
    // X, the frame's X is horizontal (world Z × world X = world Y) and its Y points up.
    const Coordinate3d horizontal(Vector3d::Zero(), Vector3d::UnitX());
    EXPECT_EQ(horizontal.GetX(), Vector3d::UnitY());
    EXPECT_EQ(horizontal.GetY(), Vector3d::UnitZ());
}

TEST(Coordinate3d, FromXAndYAxesNormalisesAndMakesYPerpendicular) {
    // X keeps its direction and Y gives way: (1, 3, 0) has a part of 1 along X, and removing it
    // leaves (0, 3, 0), which normalises to (0, 1, 0).
    const Coordinate3d frame(Vector3d(1.0, 2.0, 3.0), Vector3d(2.0, 0.0, 0.0), Vector3d(1.0, 3.0, 0.0));
    EXPECT_EQ(frame.GetOrigin(), Vector3d(1.0, 2.0, 3.0));
    ExpectNear(frame.GetX(), Vector3d::UnitX());
    ExpectNear(frame.GetY(), Vector3d::UnitY());
    ExpectNear(frame.GetZ(), Vector3d::UnitZ());

    // An in-plane direction and the view's reversed normal: Z lies in the plan, across the direction.
    const Coordinate3d standing(Vector3d::Zero(), Vector3d(0.6, 0.8, 0.0), -Vector3d::UnitZ());
    ExpectNear(standing.GetY(), -Vector3d::UnitZ());
    // Z is X × Y: (0.6, 0.8, 0) × (0, 0, -1) = (-0.8, 0.6, 0).
    ExpectNear(standing.GetZ(), Vector3d(-0.8, 0.6, 0.0));
    ExpectRightHandedOrthonormal(standing);
}

TEST(Coordinate3dUtils, IsEqualComparesOriginsAndAxesWithinTheTolerance) {
    const double eps = drav::Constants::DOUBLE_EPS;
    // With Z along world X this frame has X = world Y and Y = world Z, which is why the case built
    // from those two axes is equal. The cases at 0.5e-9 and 2e-9 bracket eps, for the origin as
    // well as for the axes.
    const Coordinate3d frame(Vector3d(5.0, 5.0, 0.0), Vector3d::UnitX());
    const struct {
        Coordinate3d other;
        bool equal;
    } cases[] = {
        {Coordinate3d(Vector3d(5.0, 5.0, 0.0), Vector3d(3.0, 0.0, 0.0)), true},
        {Coordinate3d(Vector3d(5.0, 5.0 + 0.5e-9, 0.0), Vector3d::UnitX()), true},
        {Coordinate3d(Vector3d(5.0, 5.0 + 2e-9, 0.0), Vector3d::UnitX()), false},
        {Coordinate3d(Vector3d(5.0, 5.0, 0.0), Vector3d(1.0, 0.5e-9, 0.0)), true},
        {Coordinate3d(Vector3d(5.0, 5.0, 0.0), Vector3d(1.0, 2e-9, 0.0)), false},
        {Coordinate3d(Vector3d(5.0, 5.0, 0.0), -Vector3d::UnitX()), false},
        {Coordinate3d(Vector3d(5.0, 5.0, 0.0), Vector3d::UnitY(), Vector3d::UnitZ()), true},   // same axes
        {Coordinate3d(Vector3d(5.0, 5.0, 0.0), Vector3d::UnitZ(), Vector3d::UnitY()), false},  // X differs
    };
    for (const auto& c : cases) {
        // The index is the distance from the start of the array, so c has to stay a reference; a
        // copy would have an unrelated address.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(Coordinate3dUtils::IsEqual(frame, c.other, eps), c.equal);
        EXPECT_EQ(Coordinate3dUtils::IsEqual(c.other, frame, eps), c.equal);
    }
}

TEST(Coordinate3d, EqualityIsExact) {
    // A shift of 1e-12 is enough to make != true, so frames that come out of a calculation need
    // IsEqual with a tolerance.
    const Coordinate3d nearlyDefault(Vector3d(1e-12, 0.0, 0.0), Vector3d::UnitZ());
    EXPECT_NE(nearlyDefault, Coordinate3d());
    EXPECT_TRUE(Coordinate3dUtils::IsEqual(nearlyDefault, Coordinate3d(), drav::Constants::DOUBLE_EPS));
}

}  // namespace
