#include <gtest/gtest.h>

#include <vector>

#include "Geometry/IFace.h"
#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "GraphicsNode/GraphicsElementShape.h"
#include "GraphicsNode/GraphicsNodeGroup.h"
#include "Model/ModelView.h"
#include "ModelBase/ElementBuildUtils.h"
#include "SceneBuilder/SceneBuilder.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Geometry/IPlane.h"
#include "qv/ModelBase/TirnGraphicsNodeUtils.h"
#include "qv/ModelBase/TirnModelViewUtil.h"

namespace {

using drav::Vector3d;

TEST(TirnModelViewUtil, NamesPlanAndElevationViews) {
    qv::SceneBuilder scene;
    const drav::ModelView* elevation =
        drav::ModelView::CreateElevationView(scene.GetDocument(), {0, -5000, 0}, {0, 1, 0});
    EXPECT_EQ(qv::TirnModelViewUtil::GetModelViewType(scene.GetModelView()), L"PlanViewType");
    EXPECT_EQ(qv::TirnModelViewUtil::GetModelViewType(elevation), L"ElevationViewType");
}

TEST(TirnGraphicsNodeUtils, BodyCopyIsInWorldCoordinatesWithTheShapesIdsAndFaceStates) {
    // A unit-square prism placed 1000 along X inside a group placed 500 up: the copy must carry both moves.
    drav::OwnerPtr<drav::GraphicsBRepBody> body = drav::GraphicsBRepBodyBuilder::MakePrism(
        {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0.0, 10.0, drav::GraphicsNodeId(7));
    ASSERT_TRUE(body);
    const drav::GraphicsNodeId firstSide(7 + 3);
    body->FindFace(firstSide)->SetValidFace(false);
    auto group = drav::MakeOwner<drav::GraphicsNodeGroup>();
    group->AddChild(std::move(body), drav::Matrix4d::Translation({1000, 0, 0}));
    drav::GraphicsElementShape shape;
    shape.AddChild(std::move(group), drav::Matrix4d::Translation({0, 0, 500}));

    const drav::OwnerPtr<drav::IGraphicsBRepBody> copy =
        qv::TirnGraphicsNodeUtils::GetGRepBody(nullptr, &shape);
    ASSERT_TRUE(copy);
    std::vector<const drav::IGraphicsBRepEdge*> edges;
    std::vector<const drav::IGraphicsBRepFace*> faces;
    copy->GetEdges(edges);
    copy->GetFaces(faces);
    ASSERT_EQ(edges.size(), 12u);
    ASSERT_EQ(faces.size(), 6u);
    drav::OwnerPtr<drav::IGraphicsCurve3d> firstEdge;
    edges.front()->GetGraphicsCurve(firstEdge);
    Vector3d start;
    firstEdge->GetGeometryCurve()->GetStartPoint(start);
    EXPECT_EQ(start, Vector3d(1000, 0, 500));
    drav::GraphicsNodeId id;
    faces[2]->GetId(id);
    EXPECT_EQ(id, firstSide);
    EXPECT_FALSE(faces[2]->IsValidFace());
    EXPECT_TRUE(faces[3]->IsValidFace());
    Vector3d origin;
    faces[3]->GetFace()->GetPlane()->GetOrigin(origin);
    EXPECT_EQ(origin.X(), 1100.0);
    // The copy is not the shape's: its nodes are its own.
    EXPECT_NE(shape.FindNode(firstSide), faces[2]);
}

TEST(TirnGraphicsNodeUtils, EdgeWithoutCurveStaysInTheCopyWithoutCurve) {
    auto body = drav::MakeOwner<drav::GraphicsBRepBody>();
    body->AddEdge(drav::MakeOwner<drav::GraphicsBRepEdge>(nullptr));
    const drav::OwnerPtr<drav::IGraphicsElementShape> shape =
        qv::ElementBuildUtils::MakeBodyShape(std::move(body));

    const drav::OwnerPtr<drav::IGraphicsBRepBody> copy =
        qv::TirnGraphicsNodeUtils::GetGRepBody(nullptr, shape.get());
    ASSERT_TRUE(copy);
    std::vector<const drav::IGraphicsBRepEdge*> edges;
    copy->GetEdges(edges);
    ASSERT_EQ(edges.size(), 1u);
    drav::OwnerPtr<drav::IGraphicsCurve3d> curve;
    edges.front()->GetGraphicsCurve(curve);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetGeometryCurve(), nullptr);
}

TEST(TirnGraphicsNodeUtils, NoBodyGivesNothing) {
    const drav::OwnerPtr<drav::ILine3d> line = drav::ILine3d::Create({0, 0, 0}, {1000, 0, 0});
    const drav::OwnerPtr<drav::IGraphicsElementShape> curveShape =
        qv::ElementBuildUtils::MakeCurveShape(line.get());
    EXPECT_FALSE(qv::TirnGraphicsNodeUtils::GetGRepBody(nullptr, curveShape.get()));
    EXPECT_FALSE(qv::TirnGraphicsNodeUtils::GetGRepBody(nullptr, nullptr));
}

}  // namespace
