/*
 * Checks the graphics nodes that wrap a curve or a plane, and the Matrix4d and Box3d arithmetic
 * under them. A curve node owns its geometry and transforms it in place, keeping lines as lines
 * and arcs as arcs where the result allows, and ends up without a curve when the transform
 * collapses it. The matrix test pins down the multiplication order that the curve test and nested
 * placements rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GraphicsNode/GraphicsCurve3d.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/GraphicsNode/IGraphicsPlane.h"
#include "drav/Math/Vector3dUtils.h"

namespace drav {
namespace {

// π/2, in radians as Matrix4d::Rotation expects.
constexpr double QUARTER_TURN = 1.57079632679489661923;

// IsEqual yields only true or false, so the actual point is printed to make a failure readable.
void ExpectNear(const Vector3d& actual, const Vector3d& expected) {
    EXPECT_TRUE(Vector3dUtils::IsEqual(actual, expected, Constants::LENGTH_EPS))
        << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ")";
}

// The ASSERT leaves only this helper when the curve is missing; it prevents the null access below,
// but the calling test goes on.
void ExpectEnds(const IGraphicsCurve3d& curve, const Vector3d& start, const Vector3d& end) {
    ASSERT_NE(curve.GetGeometryCurve(), nullptr);
    Vector3d actualStart;
    Vector3d actualEnd;
    curve.GetGeometryCurve()->GetStartPoint(actualStart);
    curve.GetGeometryCurve()->GetEndPoint(actualEnd);
    ExpectNear(actualStart, start);
    ExpectNear(actualEnd, end);
}

TEST(GraphicsCurve3d, TransformMovesItsOwnCopyOfTheCurve) {
    OwnerPtr<ILine3d> line = ILine3d::Create({0, 0, 0}, {100, 0, 0});
    OwnerPtr<IGraphicsCurve3d> node = IGraphicsCurve3d::Create(*line);
    // Dropping the source line first shows that the node works on a curve of its own.
    line.reset();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetNodeType(), GraphicsNodeType::Curve);
    // Taken before the transform, so the last check can show that node and clone share no
    // geometry.
    OwnerPtr<IGraphicsCurve3d> copy = node->Clone();

    // The right factor acts first: the end (100, 0, 0) turns to (0, 100, 0) and is then lifted to
    // (0, 100, 50).
    node->Transform(Matrix4d::Translation({0, 0, 50}) * Matrix4d::Rotation(Vector3d::UnitZ(), QUARTER_TURN));

    ExpectEnds(*node, {0, 0, 50}, {0, 100, 50});
    EXPECT_NE(QueryAs<ILine3d>(node->GetGeometryCurve()), nullptr);
    ExpectEnds(*copy, {0, 0, 0}, {100, 0, 0});
}

TEST(GraphicsCurve3d, ArcStaysAnArcAndItsBoxHoldsItsBulge) {
    // Half a circle of radius 10 about the origin, over the top.
    OwnerPtr<IGraphicsCurve3d> node =
        IGraphicsCurve3d::Create(*IArc3d::Create({10, 0, 0}, {-10, 0, 0}, {0, 10, 0}));
    Box3d box;
    node->GetBox(box);
    // The two ends alone would give a box without height in Y; the top of the arc takes it to y =
    // 10.
    ExpectNear(box.GetMin(), {-10, 0, 0});
    ExpectNear(box.GetMax(), {10, 10, 0});

    node->Transform(Matrix4d::Translation({100, 0, 0}));
    ExpectEnds(*node, {110, 0, 0}, {90, 0, 0});
    const auto* arc = QueryAs<IArc3d>(node->GetGeometryCurve());
    ASSERT_NE(arc, nullptr);
    Vector3d center;
    arc->GetCenter(center);
    ExpectNear(center, {100, 0, 0});
    EXPECT_NEAR(arc->GetRadius(), 10.0, Constants::LENGTH_EPS);
}

TEST(GraphicsCurve3d, CollapsingTransformLeavesNoCurve) {
    OwnerPtr<IGraphicsCurve3d> node = IGraphicsCurve3d::Create(*ILine3d::Create({0, 0, 0}, {100, 0, 0}));
    // A frame made from a zero Z axis has zero axes: everything goes to its origin.
    node->Transform(Matrix4d::FromFrame(Coordinate3d({5, 0, 0}, {0, 0, 0})));
    // The node itself survives with a null curve, so code reading a transformed node must check
    // for it. Here both ends would fall on (5, 0, 0).
    EXPECT_EQ(node->GetGeometryCurve(), nullptr);
}

TEST(GraphicsPlane, MadeFromTwoIndependentDirectionsOnly) {
    // U is (0, 2, 0) made unit length. V is (-1, 1, 0) without its part along U, which leaves (-1,
    // 0, 0), and U × V is (0, 0, 1).
    OwnerPtr<IGraphicsPlane> plane = IGraphicsPlane::CreateByDirections({0, 0, 30}, {0, 2, 0}, {-1, 1, 0});
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->GetNodeType(), GraphicsNodeType::Plane);
    Vector3d u;
    Vector3d v;
    Vector3d normal;
    plane->GetPlane()->GetDirectionU(u);
    plane->GetPlane()->GetDirectionV(v);
    plane->GetPlane()->GetNormal(normal);
    ExpectNear(u, {0, 1, 0});
    ExpectNear(v, {-1, 0, 0});
    ExpectNear(normal, {0, 0, 1});

    // Opposite directions, then a zero U, then a zero V: none of these pairs spans a plane, and
    // the result is null instead of a degenerate plane.
    const std::vector<std::pair<Vector3d, Vector3d>> refused = {
        {{1, 0, 0}, {-3, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 0}}};
    for (const auto& [directionU, directionV] : refused) {
        EXPECT_FALSE(IGraphicsPlane::CreateByDirections({0, 0, 0}, directionU, directionV));
    }
}

TEST(Matrix4d, ProductAppliesRightFactorFirstAndInverseUndoesIt) {
    // The axis has length 2 on purpose: it sets only the direction, and the turn must not scale
    // anything.
    const Matrix4d turn = Matrix4d::Rotation({0, 0, 2}, QUARTER_TURN);
    const Matrix4d move = Matrix4d::Translation({10, 0, 0});
    ExpectNear(turn.TransformPoint({1, 0, 0}), {0, 1, 0});
    // Turning first gives (0, 1, 0), then the move gives (10, 1, 0). With the factors swapped, the
    // point moves to (11, 0, 0) and turns to (0, 11, 0).
    ExpectNear((move * turn).TransformPoint({1, 0, 0}), {10, 1, 0});
    ExpectNear((turn * move).TransformPoint({1, 0, 0}), {0, 11, 0});
    // A vector is turned but not moved, which is what directions and normals need.
    ExpectNear((move * turn).TransformVector({1, 0, 0}), {0, 1, 0});

    const Coordinate3d frame({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
    const Matrix4d local = Matrix4d::FromFrame(frame);
    // Local X is the frame's (0, 1, 0), so the point lands at (1, 2, 3) + (0, 1, 0).
    ExpectNear(local.TransformPoint({1, 0, 0}), {1, 3, 3});
    const Matrix4d any = move * turn * local;
    ExpectNear((any.Inverse() * any).TransformPoint({7, -8, 9}), {7, -8, 9});
    // A zero axis gives no rotation at all, so the result is the identity.
    EXPECT_EQ(Matrix4d::Rotation({0, 0, 0}, 1.0), Matrix4d());
    // A matrix with zero axes cannot be inverted. Inverse reports this through NaN in the results,
    // not through a failure.
    EXPECT_TRUE(
        std::isnan(Matrix4d::FromFrame(Coordinate3d({0, 0, 0}, {0, 0, 0})).Inverse().TransformPoint({}).X()));
}

TEST(Box3d, MergesIntersectsAndTransformsAsClosedBoxes) {
    Box3d box;
    EXPECT_TRUE(box.IsEmpty());
    // An empty box meets nothing, not even itself, and stays empty when transformed.
    EXPECT_FALSE(box.Intersects(box));
    EXPECT_TRUE(box.Transformed(Matrix4d::Translation({1, 1, 1})).IsEmpty());
    box.MergePoint({0, 0, 0});
    box.MergePoint({10, 20, 0});
    EXPECT_FALSE(box.IsEmpty());

    Box3d touching;
    // Shares just the corner (10, 20, 0) with the first box, which is enough because the bounds
    // belong to the box. The other box starts at x = 10.001, just past 10.
    touching.MergePoint({10, 20, 0});
    touching.MergePoint({30, 30, 5});
    Box3d apart;
    apart.MergePoint({10.001, 0, 0});
    EXPECT_TRUE(box.Intersects(touching));
    EXPECT_FALSE(box.Intersects(apart));
    // Merging an empty box must change nothing, so that a node without extent cannot distort a
    // total.
    box.Merge(Box3d());
    box.Merge(touching);
    EXPECT_EQ(box.GetMax(), Vector3d(30, 30, 5));

    // A quarter turn about Z: x in [0, 30] becomes y in [0, 30], y in [0, 30] becomes x in [-30, 0].
    const Box3d turned = box.Transformed(Matrix4d::Rotation(Vector3d::UnitZ(), QUARTER_TURN));
    ExpectNear(turned.GetMin(), {-30, 0, 0});
    ExpectNear(turned.GetMax(), {0, 30, 5});
}

}  // namespace
}  // namespace drav
