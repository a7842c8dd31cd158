/*
 * Builds walls in a fresh scene for each test and checks the edges of their bodies, the node ids
 * in their face parameters and the faces these ids lead to. GetBodyEdges flattens a body into edge
 * counts and a list of end points, which HasPoint and HasPointNear search. FaceTag reads an id
 * from the wall's parameters and FindFaceByPath resolves it in the wall's current shape. After a
 * cut the tag no longer names a node, so it must pass through the node id history between those
 * two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Geometry/IFace.h"
#include "Model/Document.h"
#include "SceneBuilder/SceneBuilder.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/IPlane.h"
#include "drav/GraphicsNode/GraphicsNodeIdHistoryUtils.h"
#include "drav/GraphicsNode/IGraphicsBRepFace.h"
#include "drav/GraphicsNode/IGraphicsNodePathCollector.h"
#include "drav/Model/Parameters.h"
#include "qv/ModelBase/TirnGraphicsNodeUtils.h"
#include "qv/Structure/ElementUtils.h"

namespace {

using drav::JoinPosition;
using drav::Vector3d;

// The node id a face parameter of the wall holds; -1 without the parameter.
int FaceTag(const qv::Wall& wall, const drav::IParameterDefinition* definition) {
    // The definition is known by its uid but the wall looks parameters up by number, so the
    // library of the wall's document translates one into the other.
    drav::UniIdentity uid;
    definition->GetUid(uid);
    const int definitionId = drav::IParameterDefinitionLibrary::Get(wall.GetDocument(), nullptr)
                                 ->GetParameterDefinitionIdByUid(uid);
    drav::OwnerPtr<drav::IParameter> parameter;
    wall.GetElementParameters()->GetParameterById(parameter, definitionId);
    // Validity is asked before the value is read; an arc wall, which has no side face tags, ends
    // in the -1 branch.
    return parameter->IsValidParameter() ? parameter->GetValueAsInt() : -1;
}

// The end points of the body's straight edges, and how many edges of each curve type it has.
struct BodyEdges {
    // Two entries for each straight edge, duplicates kept: a corner where three straight edges
    // meet is listed three times, and the skew mitre test counts on that.
    std::vector<Vector3d> straightEnds;
    // Counts each edge that is not an arc, so an edge of some other curve type would land here
    // too.
    int straight = 0;
    int arcs = 0;
};

// A wall without a body gives zero counts and no points, so tests that expect counts or corners
// fail on those expectations and not on a null body.
BodyEdges GetBodyEdges(const qv::Wall& wall) {
    drav::OwnerPtr<drav::IGraphicsBRepBody> body = qv::TirnGraphicsNodeUtils::GetGRepBody(
        wall.GetDocument(), qv::ElementUtils::GetGraphicsElementShape(&wall));
    BodyEdges result;
    if (!body) {
        return result;
    }
    std::vector<const drav::IGraphicsBRepEdge*> edges;
    body->GetEdges(edges);
    for (const drav::IGraphicsBRepEdge* edge : edges) {
        // Arc edges are counted but add no end points. The corners of an arc wall are still
        // listed, because its vertical and cap edges end there.
        if (edge->GetCurveType() == drav::GraphicsBRepEdgeCurveType::Arc) {
            ++result.arcs;
            continue;
        }
        ++result.straight;
        drav::OwnerPtr<drav::IGraphicsCurve3d> curve;
        edge->GetGraphicsCurve(curve);
        Vector3d start;
        Vector3d end;
        curve->GetGeometryCurve()->GetStartPoint(start);
        curve->GetGeometryCurve()->GetEndPoint(end);
        result.straightEnds.push_back(start);
        result.straightEnds.push_back(end);
    }
    return result;
}

// Relies on the vector's own equality and adds no tolerance, which the tests on shared mitre
// corners need.
bool HasPoint(const std::vector<Vector3d>& points, const Vector3d& point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

// Accepts a point at a distance strictly below 1e-6; it serves the arc wall, whose corners lie on
// circles.
bool HasPointNear(const std::vector<Vector3d>& points, const Vector3d& point) {
    return std::any_of(points.begin(), points.end(),
                       [&point](const Vector3d& p) { return (p - point).Length() < 1e-6; });
}

// The face the node id designates, reached by exactly one path of the wall's shape; null otherwise.
const drav::IGraphicsBRepFace* FindFaceByPath(const qv::Wall& wall, int nodeId) {
    drav::OwnerPtr<drav::IGraphicsNodePathCollector> collector =
        drav::IGraphicsNodePathCollector::Create(wall.GetDocument(), wall.GetElementShape());
    drav::OwnerPtr<drav::IGraphicsNodePathResult> paths;
    collector->CollectPaths(paths, drav::GraphicsNodeId(nodeId));
    // No path means the id is not in the shape, and several paths would leave the face ambiguous;
    // both give null.
    if (paths->GetPaths().size() != 1) {
        return nullptr;
    }
    drav::GraphicsNodeAndTransform nodeAndTransform;
    paths->GetPaths().front()->GetNodeAndTransform(nodeAndTransform);
    // A node that is not a face also ends as null, through the cast.
    return drav::QueryAs<drav::IGraphicsBRepFace>(nodeAndTransform.GetNode());
}

// The face must be planar, since its plane is used unchecked; the callers pass side faces of
// straight walls.
Vector3d FaceNormal(const drav::IGraphicsBRepFace& face) {
    Vector3d normal;
    face.GetFace()->GetPlane()->GetNormal(normal);
    return normal;
}

TEST(Wall, StraightWallHasTheBodyTheCornerAndFaceSearchesNeed) {
    qv::SceneBuilder scene;
    const qv::Wall* wall = scene.AddWall({0, 0}, {6000, 0});
    ASSERT_NE(wall, nullptr);

    const BodyEdges edges = GetBodyEdges(*wall);
    // A box has four bottom, four top and four vertical edges: 4 + 4 + 4 = 12.
    EXPECT_EQ(edges.straight, 12);
    EXPECT_EQ(edges.arcs, 0);
    // A wall added without sizes is 200 thick, centred on its location line, and 3000 high, hence
    // y = 100 and -100 and z = 0 and 3000.
    for (const Vector3d& corner :
         {Vector3d(0, 100, 0), Vector3d(6000, 100, 0), Vector3d(6000, -100, 0), Vector3d(0, -100, 0),
          Vector3d(0, 100, 3000), Vector3d(6000, -100, 3000)}) {
        EXPECT_TRUE(HasPoint(edges.straightEnds, corner))
            << corner.X() << ", " << corner.Y() << ", " << corner.Z();
    }

    // Exterior is left of the location curve: +Y for a wall running along +X.
    const drav::IGraphicsBRepFace* exterior =
        FindFaceByPath(*wall, FaceTag(*wall, drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter()));
    const drav::IGraphicsBRepFace* interior =
        FindFaceByPath(*wall, FaceTag(*wall, drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter()));
    // Both faces are dereferenced below, so a missing one has to stop the test here.
    ASSERT_NE(exterior, nullptr);
    ASSERT_NE(interior, nullptr);
    EXPECT_TRUE(exterior->IsValidFace());
    EXPECT_TRUE(interior->IsValidFace());
    EXPECT_EQ(FaceNormal(*exterior), Vector3d(0, 1, 0));
    EXPECT_EQ(FaceNormal(*interior), Vector3d(0, -1, 0));
    // The normal fits any parallel plane; the origin's Y tells that this one lies at y = 100, half
    // the thickness from the location line.
    Vector3d origin;
    exterior->GetFace()->GetPlane()->GetOrigin(origin);
    EXPECT_EQ(origin.Y(), 100.0);
}

TEST(Wall, WallsJoinedEndToEndShareBitIdenticalMitreCorners) {
    qv::SceneBuilder scene;
    qv::Wall* south = scene.AddWall({0, 0}, {6000, 0});
    // East is 300 thick against south's 200, so the mitre does not run at 45 degrees: its corners
    // lie 150 from the joint along X and 100 along Y.
    qv::Wall* east = scene.AddWall({6000, 0}, {6000, 4000}, {300.0, 3000.0});
    ASSERT_NE(scene.Join(south, JoinPosition::End, east, JoinPosition::Start), nullptr);

    // South's exterior (y = 100) meets east's exterior (x = 6000 - 150) inside the corner, the interiors
    // (y = -100, x = 6150) outside it.
    const BodyEdges southEdges = GetBodyEdges(*south);
    const BodyEdges eastEdges = GetBodyEdges(*east);
    for (const Vector3d& corner : {Vector3d(5850, 100, 0), Vector3d(6150, -100, 0)}) {
        EXPECT_TRUE(HasPoint(southEdges.straightEnds, corner));
        EXPECT_TRUE(HasPoint(eastEdges.straightEnds, corner));
    }
    // South's square end had a corner at (6000, 100, 0), which the mitre replaces; the free end at
    // x = 0 keeps its own.
    EXPECT_FALSE(HasPoint(southEdges.straightEnds, Vector3d(6000, 100, 0)));
    EXPECT_TRUE(HasPoint(southEdges.straightEnds, Vector3d(0, 100, 0)));
}

TEST(Wall, SkewMitreCornersAreTheSameBitsInBothBodies) {
    qv::SceneBuilder scene;
    qv::Wall* first = scene.AddWall({0, 0}, {3000.3, 1000.7});
    // Most of these coordinates have no exact binary form, so rounding enters the corner
    // positions, and two separate computations could differ in the last bits.
    qv::Wall* second = scene.AddWall({-1234.5, 2100.9}, {3000.3, 1000.7}, {170.0, 3000.0});
    ASSERT_NE(scene.Join(second, JoinPosition::End, first, JoinPosition::End), nullptr);

    const BodyEdges firstEdges = GetBodyEdges(*first);
    const BodyEdges secondEdges = GetBodyEdges(*second);
    int shared = 0;
    for (const Vector3d& point : firstEdges.straightEnds) {
        // The height test keeps the shared top corners out. The joint has two bottom corners, each
        // listed three times, so 2 × 3 = 6.
        shared += HasPoint(secondEdges.straightEnds, point) && point.Z() == 0.0 ? 1 : 0;
    }
    // Each bottom corner appears at the ends of two bottom edges and one vertical edge.
    EXPECT_EQ(shared, 6);
}

TEST(Wall, TJoinEndsOnTheAbuttedFaceAndLeavesTheOtherWhole) {
    qv::SceneBuilder scene;
    qv::Wall* through = scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* abutting = scene.AddWall({3000, 0}, {3000, 3000});
    ASSERT_NE(scene.Join(abutting, JoinPosition::Start, through, JoinPosition::Middle), nullptr);

    const BodyEdges abuttingEdges = GetBodyEdges(*abutting);
    // The abutting wall runs along +Y with sides at x = 2900 and 3100; its start moves from y = 0
    // to the exterior face of the other wall at y = 100.
    EXPECT_TRUE(HasPoint(abuttingEdges.straightEnds, Vector3d(2900, 100, 0)));
    EXPECT_TRUE(HasPoint(abuttingEdges.straightEnds, Vector3d(3100, 100, 0)));
    EXPECT_FALSE(HasPoint(abuttingEdges.straightEnds, Vector3d(2900, 0, 0)));
    const BodyEdges throughEdges = GetBodyEdges(*through);
    EXPECT_TRUE(HasPoint(throughEdges.straightEnds, Vector3d(0, 100, 0)));
    EXPECT_TRUE(HasPoint(throughEdges.straightEnds, Vector3d(6000, -100, 0)));
}

TEST(Wall, ArcWallHasArcSideEdgesStraightCapsAndNoSideFaces) {
    qv::SceneBuilder scene;
    // The half circle has radius 3000; with half the thickness on each side, the outer side has
    // radius 3100 and the inner one 2900.
    const qv::Wall* wall = scene.AddArcWall({-3000, 0}, {3000, 0}, {0, 3000});
    ASSERT_NE(wall, nullptr);

    const BodyEdges edges = GetBodyEdges(*wall);
    // Two sides, each with a bottom and a top arc, give 4 arcs. The two ends have four vertical
    // edges and four short ones across the thickness, giving 8 straight edges.
    EXPECT_EQ(edges.arcs, 4);
    EXPECT_EQ(edges.straight, 8);
    // Drawn clockwise about the centre (0, 0): the exterior (left) side is the outer one.
    EXPECT_TRUE(HasPointNear(edges.straightEnds, Vector3d(-3100, 0, 0)));
    EXPECT_TRUE(HasPointNear(edges.straightEnds, Vector3d(3100, 0, 3000)));
    EXPECT_TRUE(HasPointNear(edges.straightEnds, Vector3d(2900, 0, 0)));
    EXPECT_EQ(FaceTag(*wall, drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter()), -1);
    EXPECT_EQ(FaceTag(*wall, drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter()), -1);
}

TEST(Wall, CutRenumbersTheFacesAndTheHistoryLeadsFromTheTagsToThem) {
    qv::SceneBuilder scene;
    qv::Wall* wall = scene.AddWall({0, 0}, {6000, 0});
    const drav::Instance* column = scene.AddColumn({3000, 0});
    // Read before the cut, to show below that the parameter keeps this id while the shape drops
    // it.
    const int exteriorTag = FaceTag(*wall, drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter());
    ASSERT_NE(wall->AddCut(*column), nullptr);

    EXPECT_EQ(FaceTag(*wall, drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter()), exteriorTag);
    EXPECT_EQ(wall->GetElementShape()->FindNode(drav::GraphicsNodeId(exteriorTag)), nullptr);
    std::vector<drav::GraphicsNodeId> current;
    ASSERT_TRUE(drav::GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(
        wall, drav::GraphicsNodeId(exteriorTag), current));
    // Exactly one successor is needed: front() on an empty list would be undefined, and several
    // would leave the exterior face unclear.
    ASSERT_EQ(current.size(), 1u);
    const drav::IGraphicsBRepFace* exterior = FindFaceByPath(*wall, current.front().AsInt());
    ASSERT_NE(exterior, nullptr);
    EXPECT_EQ(FaceNormal(*exterior), Vector3d(0, 1, 0));
    EXPECT_EQ(wall->GetGeometryRepresentationComponent()->GetCutComponent()->GetCuttingElementIds().size(),
              1u);
}

}  // namespace
