/*
 * Checks AlgorithmProject::Project for points and curves falling along a plane's normal onto that
 * plane. The point overload reports a foot in space and its coordinates along the plane's U and V;
 * the curve overload returns a new planar curve, or nothing when the image is not a segment or
 * circular arc. The point tests carry the rest, because the curve tests compute their expected
 * ends by projecting points. Where a plane is made from a normal alone, expectations are built
 * from the frame read back from it, so no test depends on which U and V it chose.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drav/Foundation/Constants.h"
#include "drav/Geometry/AlgorithmProject.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine2d.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Geometry/IPlane.h"

namespace {

using drav::AlgorithmProject;
using drav::Intervald;
using drav::IPlane;
using drav::OwnerPtr;
using drav::Vector2d;
using drav::Vector3d;

// Passed for both parameter ranges of a plane, so the planes here have no limits in U or V.
const Intervald kUnbounded(drav::Constants::MATH_NEGINFINITY, drav::Constants::MATH_INFINITY);

// Compares one coordinate at a time within an absolute tolerance, so a failure shows which
// coordinate is off. EXPECT rather than ASSERT lets the calling test carry on.
void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

void ExpectNear(const Vector2d& actual, const Vector2d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
}

// The plane through (0, 0, 10) tilted 45° about the X axis.
OwnerPtr<IPlane> TiltedPlane() {
    // This is the plane y + z = 10. The normal is passed with length √2; the first test checks
    // that the plane stores it as (0, √½, √½).
    return IPlane::Create(Vector3d(0.0, 0.0, 10.0), Vector3d(0.0, 1.0, 1.0), kUnbounded, kUnbounded);
}

// A plain copy of a plane's origin and axes, which stays usable after the plane itself is gone.
struct PlaneFrame {
    Vector3d origin;
    Vector3d u;
    Vector3d v;
    Vector3d normal;
};

PlaneFrame FrameOf(const IPlane& plane) {
    PlaneFrame frame;
    plane.GetOrigin(frame.origin);
    plane.GetDirectionU(frame.u);
    plane.GetDirectionV(frame.v);
    plane.GetNormal(frame.normal);
    return frame;
}

TEST(Plane, HasAnOrthonormalFrameWithTheGivenNormal) {
    // The temporary plane dies at the end of this statement, so FrameOf has to return values and
    // not anything pointing into the plane.
    const PlaneFrame tilted = FrameOf(*TiltedPlane());
    const double h = std::sqrt(0.5);
    ExpectNear(tilted.normal, Vector3d(0.0, h, h));
    // Nothing is assumed about the direction of U within the plane. A zero dot product and U × V
    // equal to the unit normal together show that the axes are perpendicular and right-handed.
    EXPECT_NEAR(tilted.u.Dot(tilted.v), 0.0, 1e-15);
    ExpectNear(tilted.u.Cross(tilted.v), tilted.normal);

    // From two directions: U along the first, V the part of the second across it.
    const PlaneFrame spanned = FrameOf(*IPlane::Create(Vector3d(1.0, 2.0, 3.0), Vector3d(5.0, 0.0, 0.0),
                                                       Vector3d(1.0, 1.0, 1.0), kUnbounded, kUnbounded));
    // U is (5, 0, 0) scaled to (1, 0, 0). Taking the part along U out of (1, 1, 1) leaves (0, 1,
    // 1), which scales to V = (0, h, h), and U × V = (0, -h, h).
    EXPECT_EQ(spanned.origin, Vector3d(1.0, 2.0, 3.0));
    ExpectNear(spanned.u, Vector3d(1.0, 0.0, 0.0));
    ExpectNear(spanned.v, Vector3d(0.0, h, h));
    ExpectNear(spanned.normal, Vector3d(0.0, -h, h));
}

TEST(ProjectPoint, OntoATiltedPlaneGivesTheFootAndItsPlanarCoordinates) {
    OwnerPtr<IPlane> plane = TiltedPlane();
    const PlaneFrame frame = FrameOf(*plane);

    Vector2d uv;
    Vector3d projected;
    ASSERT_TRUE(AlgorithmProject::Project(Vector3d(0.0, 0.0, 0.0), plane.get(), uv, projected));
    // From the origin, a step t along (0, 1, 1) reaches y + z = 10 when 2t = 10, so the foot is
    // (0, 5, 5).
    ExpectNear(projected, Vector3d(0.0, 5.0, 5.0));
    // Rebuilding the foot from uv ties the two outputs together whatever U and V the plane picked.
    ExpectNear(frame.origin + frame.u * uv.X() + frame.v * uv.Y(), projected);

    // A point given in the plane's frame, off the plane along its normal.
    const Vector3d point = frame.origin + frame.u * 3.0 + frame.v * -4.0 + frame.normal * 7.0;
    // The 7 along the normal must vanish, while the 3 and -4 come back as the planar coordinates.
    ASSERT_TRUE(AlgorithmProject::Project(point, plane.get(), uv, projected));
    ExpectNear(uv, Vector2d(3.0, -4.0));
    ExpectNear(projected, frame.origin + frame.u * 3.0 + frame.v * -4.0);
}

TEST(ProjectPoint, FailsWithoutAPlaneOrOnADegeneratePlaneAndLeavesTheOutputs) {
    // Create still returns an object for a zero normal and for parallel directions such as (1, 0,
    // 0) and (-2, 0, 0). The degeneracy shows only when something is projected, so the result of
    // Project has to be checked.
    OwnerPtr<IPlane> zeroNormal =
        IPlane::Create(Vector3d(1.0, 1.0, 1.0), Vector3d::Zero(), kUnbounded, kUnbounded);
    OwnerPtr<IPlane> parallelDirections = IPlane::Create(Vector3d(1.0, 1.0, 1.0), Vector3d(1.0, 0.0, 0.0),
                                                         Vector3d(-2.0, 0.0, 0.0), kUnbounded, kUnbounded);
    ASSERT_TRUE(zeroNormal && parallelDirections);
    const IPlane* planes[] = {nullptr, zeroNormal.get(), parallelDirections.get()};
    for (const IPlane* plane : planes) {
        SCOPED_TRACE(plane == nullptr ? "null" : "degenerate");
        // Recognisable values, set afresh for each plane, so that a failed call writing to either
        // output would be noticed.
        Vector2d uv(7.0, 8.0);
        Vector3d projected(1.0, 2.0, 3.0);
        EXPECT_FALSE(AlgorithmProject::Project(Vector3d(5.0, 5.0, 5.0), plane, uv, projected));
        EXPECT_EQ(uv, Vector2d(7.0, 8.0));
        EXPECT_EQ(projected, Vector3d(1.0, 2.0, 3.0));
    }
}

TEST(ProjectCurve, ASegmentOntoATiltedPlaneRunsBetweenTheImagesOfItsEnds) {
    OwnerPtr<IPlane> plane = TiltedPlane();
    const Vector3d start(-20.0, 3.0, 0.0);
    const Vector3d end(15.0, -8.0, 40.0);
    OwnerPtr<drav::ILine3d> segment = drav::ILine3d::Create(start, end);
    ASSERT_TRUE(segment);

    OwnerPtr<drav::ICurve2d> image = AlgorithmProject::Project(segment.get(), plane.get());
    ASSERT_TRUE(image);
    // The image must come back as a line, not merely as some curve with the right ends.
    ASSERT_NE(drav::QueryAs<drav::ILine2d>(image.get()), nullptr);
    Vector2d expectedStart;
    Vector2d expectedEnd;
    Vector3d ignored;
    // Each end is projected on its own, which also fixes the direction: the image has to start at
    // the image of the segment's start.
    ASSERT_TRUE(AlgorithmProject::Project(start, plane.get(), expectedStart, ignored));
    ASSERT_TRUE(AlgorithmProject::Project(end, plane.get(), expectedEnd, ignored));
    Vector2d imageStart;
    Vector2d imageEnd;
    image->GetStartPoint(imageStart);
    image->GetEndPoint(imageEnd);
    ExpectNear(imageStart, expectedStart);
    ExpectNear(imageEnd, expectedEnd);
}

TEST(ProjectCurve, ASegmentAlongTheNormalOrNoPlaneGivesNothing) {
    OwnerPtr<IPlane> plane = TiltedPlane();
    // The segment runs along (0, 10, 10), parallel to the normal, so both ends have the same foot
    // and the image would have no length.
    OwnerPtr<drav::ILine3d> perpendicular =
        drav::ILine3d::Create(Vector3d(4.0, 0.0, 10.0), Vector3d(4.0, 10.0, 20.0));
    ASSERT_TRUE(perpendicular);
    EXPECT_FALSE(AlgorithmProject::Project(perpendicular.get(), plane.get()));

    // Nearly along the normal, its image just longer than the length tolerance: still a segment.
    OwnerPtr<drav::ILine3d> steep = drav::ILine3d::Create(
        Vector3d(4.0, 0.0, 10.0), Vector3d(4.0 + 2.0 * drav::Constants::LENGTH_EPS, 10.0, 20.0));
    ASSERT_TRUE(steep);
    EXPECT_TRUE(AlgorithmProject::Project(steep.get(), plane.get()));

    // The steep segment has just been projected successfully, so the failures with it below come
    // from the plane argument alone.
    OwnerPtr<IPlane> zeroNormal = IPlane::Create(Vector3d::Zero(), Vector3d::Zero(), kUnbounded, kUnbounded);
    EXPECT_FALSE(AlgorithmProject::Project(steep.get(), zeroNormal.get()));
    EXPECT_FALSE(AlgorithmProject::Project(steep.get(), nullptr));
    EXPECT_FALSE(AlgorithmProject::Project(nullptr, plane.get()));
}

TEST(ProjectCurve, AnArcOntoAParallelPlaneKeepsItsEndsInBothSenses) {
    // A quarter arc in the plan at height 3, counter-clockwise about +Z.
    const Vector3d start(20.0, 10.0, 3.0);
    const Vector3d end(10.0, 20.0, 3.0);
    // The third argument is a point the arc passes through. This one lies at 45° on the circle of
    // radius 10 about (10, 10, 3), which selects the quarter arc rather than the remaining three
    // quarters.
    OwnerPtr<drav::IArc3d> arc = drav::IArc3d::Create(
        start, end, Vector3d(10.0 + 10.0 * std::sqrt(0.5), 10.0 + 10.0 * std::sqrt(0.5), 3.0));
    ASSERT_TRUE(arc);

    // Turning the normal over reverses the sense in which the same arc appears to run, while its
    // start and end stay in their places.
    const struct {
        const char* name;
        Vector3d normal;
        bool counterClockwise;
    } cases[] = {{"seen from above", {0.0, 0.0, 1.0}, true}, {"seen from below", {0.0, 0.0, -1.0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The origin is off the arc's centre and at another height, so the image's coordinates
        // cannot simply be the arc's own X and Y.
        OwnerPtr<IPlane> plane = IPlane::Create(Vector3d(1.0, 2.0, -7.0), c.normal, kUnbounded, kUnbounded);
        OwnerPtr<drav::ICurve2d> image = AlgorithmProject::Project(arc.get(), plane.get());
        ASSERT_TRUE(image);
        const drav::IArc2d* imageArc = drav::QueryAs<drav::IArc2d>(image.get());
        ASSERT_NE(imageArc, nullptr);
        EXPECT_NEAR(imageArc->GetRadius(), 10.0, 1e-9);
        // A planar arc carries its sense in its parameters: they rise from start to end when it
        // runs counter-clockwise and fall when clockwise.
        EXPECT_EQ(imageArc->GetEndParameter() > imageArc->GetStartParameter(), c.counterClockwise);

        Vector2d expectedStart;
        Vector2d expectedEnd;
        Vector2d expectedCenter;
        Vector3d ignored;
        ASSERT_TRUE(AlgorithmProject::Project(start, plane.get(), expectedStart, ignored));
        ASSERT_TRUE(AlgorithmProject::Project(end, plane.get(), expectedEnd, ignored));
        // The centre is given at height 0 although the arc lies at 3, because a shift along the
        // normal does not alter the planar coordinates.
        ASSERT_TRUE(
            AlgorithmProject::Project(Vector3d(10.0, 10.0, 0.0), plane.get(), expectedCenter, ignored));
        Vector2d imageStart;
        Vector2d imageEnd;
        Vector2d imageCenter;
        imageArc->GetStartPoint(imageStart);
        imageArc->GetEndPoint(imageEnd);
        imageArc->GetCenter(imageCenter);
        ExpectNear(imageStart, expectedStart);
        ExpectNear(imageEnd, expectedEnd);
        ExpectNear(imageCenter, expectedCenter);
    }
}

TEST(ProjectCurve, AnArcSeenEdgeOnOrAslantGivesNothing) {
    // Half a circle of radius 10 in the plane z = 0, so its axis is Z.
    OwnerPtr<drav::IArc3d> arc =
        drav::IArc3d::Create(Vector3d(10.0, 0.0, 0.0), Vector3d(-10.0, 0.0, 0.0), Vector3d(0.0, 10.0, 0.0));
    ASSERT_TRUE(arc);
    // The first two normals are perpendicular to the arc's axis and would flatten it into a
    // segment. The third is 45° off the axis and would give part of an ellipse. None of these
    // images is a circular arc.
    const Vector3d normals[] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 1.0}};
    for (const Vector3d& normal : normals) {
        SCOPED_TRACE(testing::Message() << normal.X() << ", " << normal.Y() << ", " << normal.Z());
        OwnerPtr<IPlane> plane = IPlane::Create(Vector3d::Zero(), normal, kUnbounded, kUnbounded);
        EXPECT_FALSE(AlgorithmProject::Project(arc.get(), plane.get()));
    }
}

}  // namespace
