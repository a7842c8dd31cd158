/*
 * Checks how nodes are found inside nested groups and placed in the world. A shape holds groups,
 * groups hold a body, and each child is added with a transform to its parent; the path collector
 * and VisitNodes both multiply these from the outside in. The scene uses a turn and a move, which
 * do not commute, so the world corners expected here fit only the right order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Geometry/IFace.h"
#include "GraphicsTestScenes.h"
#include "drav/Foundation/Constants.h"
#include "drav/GraphicsNode/IGraphicsNodePathCollector.h"
#include "drav/Math/Vector3dUtils.h"

namespace drav {
namespace {

constexpr double QUARTER_TURN = 1.57079632679489661923;

// The box turned a quarter about Z, then moved 5000 along X, through two nested groups, so that a transform
// accumulated in the wrong order would put it elsewhere.
OwnerPtr<GraphicsElementShape> MakeNestedShape() {
    auto inner = MakeOwner<GraphicsNodeGroup>();
    // The turn takes x in [0, 1000] and y in [0, 200] to x in [-200, 0] and y in [0, 1000]. The
    // outer move then gives x in [4800, 5000]. In the opposite order the box would lie at y from
    // 5000 to 6000.
    inner->AddChild(test::MakeBoxBody(), Matrix4d::Rotation(Vector3d::UnitZ(), QUARTER_TURN));
    auto outer = MakeOwner<GraphicsNodeGroup>();
    outer->AddChild(std::move(inner), Matrix4d::Translation({5000, 0, 0}));
    auto shape = MakeOwner<GraphicsElementShape>();
    shape->AddChild(std::move(outer), Matrix4d());
    return shape;
}

bool IsOneOf(const Vector3d& point, const std::vector<Vector3d>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const Vector3d& candidate) {
        return Vector3dUtils::IsEqual(point, candidate, Constants::LENGTH_EPS);
    });
}

TEST(GraphicsNodePath, EachFaceHasOnePathPlacingItInTheWorld) {
    OwnerPtr<GraphicsElementShape> shape = MakeNestedShape();
    OwnerPtr<IGraphicsNodePathCollector> collector = IGraphicsNodePathCollector::Create(nullptr, shape.get());
    ASSERT_TRUE(collector);
    const std::vector<Vector3d> worldCorners = test::BoxCorners({4800, 0, 0}, {5000, 1000, 3000});
    const Vector3d worldCenter(4900, 500, 1500);

    // The six faces have the ids right after the body's.
    for (int id = test::BOX_BODY_ID + 1; id <= test::BOX_BODY_ID + 6; ++id) {
        SCOPED_TRACE(id);
        OwnerPtr<IGraphicsNodePathResult> result;
        collector->CollectPaths(result, GraphicsNodeId(id));
        ASSERT_TRUE(result);
        ASSERT_EQ(result->GetPaths().size(), 1u);
        GraphicsNodeAndTransform nodeAndTransform;
        result->GetPaths()[0]->GetNodeAndTransform(nodeAndTransform);
        const auto* face = QueryAs<IGraphicsBRepFace>(nodeAndTransform.GetNode());
        ASSERT_NE(face, nullptr);
        // The path leads to the very node held by the shape, not to a copy, so the shape must
        // outlive the result's use.
        EXPECT_EQ(face, shape->FindNode(GraphicsNodeId(id)));
        const Matrix4d& toWorld = nodeAndTransform.GetTransform();
        Vector3d normal;
        face->GetFace()->GetPlane()->GetNormal(normal);
        for (std::size_t k = 0; k < face->GetFace()->GetBoundaryCurveCount(); ++k) {
            Vector3d vertex;
            face->GetFace()->GetBoundaryCurve(k)->GetStartPoint(vertex);
            const Vector3d worldVertex = toWorld.TransformPoint(vertex);
            EXPECT_TRUE(IsOneOf(worldVertex, worldCorners));
            // Vertices go through TransformPoint and the normal through TransformVector, which
            // leaves out the move. The normal must still point away from the box's centre once
            // both are in the world.
            EXPECT_GT((worldVertex - worldCenter).Dot(toWorld.TransformVector(normal)), 0.0);
        }
    }
}

TEST(GraphicsNodePath, UnknownOrInvalidIdGivesNoPathAndNullShapeNoCollector) {
    OwnerPtr<GraphicsElementShape> shape = MakeNestedShape();
    OwnerPtr<IGraphicsNodePathCollector> collector = IGraphicsNodePathCollector::Create(nullptr, shape.get());
    // The box uses offsets 0 to 18, so 19 is the first unused id, and -1 is invalid.
    for (const int id : {test::BOX_BODY_ID + 19, -1}) {
        OwnerPtr<IGraphicsNodePathResult> result;
        collector->CollectPaths(result, GraphicsNodeId(id));
        // An unsuccessful search still delivers a result object; its empty path list is what says
        // that nothing was found.
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->GetPaths().empty()) << id;
        EXPECT_EQ(shape->FindNode(GraphicsNodeId(id)), nullptr) << id;
    }
    EXPECT_FALSE(IGraphicsNodePathCollector::Create(nullptr, nullptr));
}

TEST(GraphicsElementShape, VisitsEveryLeafWithItsWorldTransformAndBoxesTheWorld) {
    OwnerPtr<GraphicsElementShape> shape = MakeNestedShape();
    // Parent on the left, child on the right: the same order in which the nested transforms have
    // to be combined.
    const Matrix4d expected =
        Matrix4d::Translation({5000, 0, 0}) * Matrix4d::Rotation(Vector3d::UnitZ(), QUARTER_TURN);
    std::vector<int> types;
    shape->VisitNodes([&](const IGraphicsNode& node, const Matrix4d& toWorld) {
        types.push_back(node.GetNodeType());
        EXPECT_EQ(toWorld, expected);
    });
    // The groups and the body are walked into: the 6 faces, then the 12 edges.
    ASSERT_EQ(types.size(), 18u);
    EXPECT_EQ(std::count(types.begin(), types.begin() + 6, GraphicsNodeType::BRepFace), 6);
    EXPECT_EQ(std::count(types.begin() + 6, types.end(), GraphicsNodeType::BRepEdge), 12);

    Box3d box;
    // The box is taken in world coordinates, after the turn and the move, so its X extent is the
    // original 200 and its Y extent the original 1000.
    shape->GetWorldBox(box);
    EXPECT_TRUE(Vector3dUtils::IsEqual(box.GetMin(), {4800, 0, 0}, Constants::LENGTH_EPS));
    EXPECT_TRUE(Vector3dUtils::IsEqual(box.GetMax(), {5000, 1000, 3000}, Constants::LENGTH_EPS));
    // The body is not reported as a leaf by VisitNodes, yet it can still be found by its id.
    EXPECT_EQ(shape->FindNode(GraphicsNodeId(test::BOX_BODY_ID))->GetNodeType(), GraphicsNodeType::BRepBody);
}

}  // namespace
}  // namespace drav
