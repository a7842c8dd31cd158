/*
 * Checks the boundary body built for a box 1000 by 200 by 3000: its edges and faces, its
 * numbering, the inputs the prism builder refuses and what a clone carries over. Ids run on from
 * the body's own id through the faces to the edges, and the child order is the same, so other
 * tests can name a face as BOX_BODY_ID plus an offset. Changing the order in which the builder
 * creates nodes would break those offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Geometry/IFace.h"
#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "GraphicsTestScenes.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/ICurve3d.h"
#include "drav/Math/Vector3dUtils.h"

namespace drav {
namespace {

// Matches within LENGTH_EPS, so a computed vertex need not equal a corner bit for bit.
bool IsOneOf(const Vector3d& point, const std::vector<Vector3d>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const Vector3d& candidate) {
        return Vector3dUtils::IsEqual(point, candidate, Constants::LENGTH_EPS);
    });
}

int IdOf(const IGraphicsNode& node) {
    GraphicsNodeId id;
    node.GetId(id);
    return id.AsInt();
}

TEST(GraphicsBRepBody, BoxHasTwelveStraightEdgesBetweenItsCorners) {
    OwnerPtr<GraphicsBRepBody> body = test::MakeBoxBody();
    ASSERT_TRUE(body);
    const std::vector<Vector3d> corners = test::BoxCorners({0, 0, 0}, {1000, 200, 3000});

    std::vector<const IGraphicsBRepEdge*> edges;
    body->GetEdges(edges);
    ASSERT_EQ(edges.size(), 12u);
    // Holds each edge as a pair of corner numbers, so that an edge listed twice would leave fewer
    // than twelve entries.
    std::set<std::pair<int, int>> cornerPairs;
    for (const IGraphicsBRepEdge* edge : edges) {
        EXPECT_EQ(edge->GetNodeType(), GraphicsNodeType::BRepEdge);
        EXPECT_EQ(edge->GetCurveType(), GraphicsBRepEdgeCurveType::LineSegment);
        OwnerPtr<IGraphicsCurve3d> curve;
        edge->GetGraphicsCurve(curve);
        ASSERT_TRUE(curve && curve->GetGeometryCurve());
        Vector3d start;
        Vector3d end;
        curve->GetGeometryCurve()->GetStartPoint(start);
        curve->GetGeometryCurve()->GetEndPoint(end);
        ASSERT_TRUE(IsOneOf(start, corners) && IsOneOf(end, corners));
        // A box edge joins corners that differ in exactly one coordinate: there are twelve such pairs.
        const Vector3d offset = end - start;
        // Each comparison adds 0 or 1, and the sum counts the coordinates that change. The tests
        // against 0.0 are exact, so rounding noise in an unchanged coordinate would fail here.
        EXPECT_EQ((offset.X() != 0.0) + (offset.Y() != 0.0) + (offset.Z() != 0.0), 1);
        // Numbers the corners 0 to 7, one bit per axis: (1000, 0, 3000) gives 1 + 0 + 4 = 5.
        auto index = [&](const Vector3d& p) {
            return int(p.X() > 0) + 2 * int(p.Y() > 0) + 4 * int(p.Z() > 0);
        };
        // Putting the smaller number first makes the edge's direction irrelevant. std::minmax
        // returns references to the two temporaries, so the pair has to be copied into the set
        // within this same statement.
        cornerPairs.insert(std::minmax(index(start), index(end)));
    }
    EXPECT_EQ(cornerPairs.size(), 12u);
}

TEST(GraphicsBRepBody, BoxHasSixOutwardFacesWithIdsInDocumentedOrder) {
    OwnerPtr<GraphicsBRepBody> body = test::MakeBoxBody();
    ASSERT_TRUE(body);
    const std::vector<Vector3d> corners = test::BoxCorners({0, 0, 0}, {1000, 200, 3000});
    // The middle of the box, used below as the inside point from which outward is judged.
    const Vector3d center(500, 100, 1500);
    // Bottom, top, then the sides over the base segments in order.
    const std::vector<Vector3d> normals = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0},
                                           {1, 0, 0},  {0, 1, 0}, {-1, 0, 0}};

    EXPECT_EQ(IdOf(*body), test::BOX_BODY_ID);
    std::vector<const IGraphicsBRepFace*> faces;
    body->GetFaces(faces);
    ASSERT_EQ(faces.size(), 6u);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        SCOPED_TRACE(i);
        GraphicsNodeId id;
        faces[i]->GetGraphicsNodeId(id);
        // The body takes the first id, so face i has the body's id plus 1 + i.
        EXPECT_EQ(id.AsInt(), test::BOX_BODY_ID + 1 + int(i));
        EXPECT_TRUE(faces[i]->IsValidFace());
        const IFace* face = faces[i]->GetFace();
        ASSERT_NE(face, nullptr);
        ASSERT_EQ(face->GetBoundaryCurveCount(), 4u);
        Vector3d normal;
        face->GetPlane()->GetNormal(normal);
        EXPECT_TRUE(Vector3dUtils::IsEqual(normal, normals[i], Constants::DOUBLE_EPS));
        for (std::size_t k = 0; k < 4; ++k) {
            Vector3d vertex;
            face->GetBoundaryCurve(k)->GetStartPoint(vertex);
            EXPECT_TRUE(IsOneOf(vertex, corners));
            // A normal points outwards when the face's vertices lie on its side of the centre. For
            // the bottom, a vertex offset of (-500, -100, -1500) dotted with (0, 0, -1) gives
            // 1500.
            EXPECT_GT((vertex - center).Dot(normal), 0.0);
        }
    }
    // Edges follow the faces, so the 19 nodes take 100 to 118; the body's children are faces, then edges.
    ASSERT_EQ(body->GetChildCount(), 18u);
    EXPECT_EQ(IdOf(*body->GetChild(17)), test::BOX_BODY_ID + 18);
    EXPECT_EQ(body->GetChild(18), nullptr);
    Box3d box;
    body->GetBox(box);
    EXPECT_EQ(box.GetMin(), Vector3d(0, 0, 0));
    EXPECT_EQ(box.GetMax(), Vector3d(1000, 200, 3000));
}

TEST(GraphicsBRepBody, PrismIsRefusedForUnusableInput) {
    struct Case {
        const char* name;
        std::vector<Vector2d> base;
        double height;
        int firstId;
    };
    const std::vector<Vector2d> square = test::BoxBase();
    // Each case spoils one argument and keeps the other two usable, so a refusal can be traced to
    // it. The last base is off a straight line by only 0.00001 over a length of 2000, which has to
    // count as collinear.
    const std::vector<Case> cases = {
        {"clockwise base", {square.rbegin(), square.rend()}, 3000.0, 1},
        {"two corners", {{0, 0}, {1000, 0}}, 3000.0, 1},
        {"no height", square, 0.0, 1},
        {"downwards", square, -3000.0, 1},
        {"invalid first id", square, 3000.0, -1},
        {"repeated corner", {{0, 0}, {1000, 0}, {1000, 0}, {1000, 200}}, 3000.0, 1},
        {"collinear corners", {{0, 0}, {1000, 0}, {2000, 0.00001}}, 3000.0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(GraphicsBRepBodyBuilder::MakePrism(c.base, 0.0, c.height, GraphicsNodeId(c.firstId)))
            << c.name;
    }
}

TEST(GraphicsBRepBody, CloneIsDeepAndKeepsIdsAndFaceState) {
    OwnerPtr<GraphicsBRepBody> body = test::MakeBoxBody();
    ASSERT_TRUE(body);
    // Offset 3 is the third face, the side over the first base segment, found at index 2 in the
    // face list.
    GraphicsBRepFace* side = body->FindFace(GraphicsNodeId(test::BOX_BODY_ID + 3));
    ASSERT_NE(side, nullptr);
    // Faces start out valid, so the flag is cleared to have a state that a rebuilt face would not
    // show by itself.
    side->SetValidFace(false);
    EXPECT_EQ(body->FindFace(GraphicsNodeId(test::BOX_BODY_ID + 7)), nullptr);  // an edge's id

    OwnerPtr<IGraphicsBRepBody> copy = body->Clone();
    // The original goes before the copy is read, so the faces, planes and edges below must belong
    // to the copy.
    body.reset();

    std::vector<const IGraphicsBRepFace*> faces;
    copy->GetFaces(faces);
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(IdOf(*faces[2]), test::BOX_BODY_ID + 3);
    EXPECT_FALSE(faces[2]->IsValidFace());
    // The neighbouring face keeps its own flag, so the state is copied per face.
    EXPECT_TRUE(faces[3]->IsValidFace());
    Vector3d origin;
    faces[2]->GetFace()->GetPlane()->GetOrigin(origin);
    EXPECT_EQ(origin, Vector3d(0, 0, 0));
    std::vector<const IGraphicsBRepEdge*> edges;
    copy->GetEdges(edges);
    EXPECT_EQ(edges.size(), 12u);
}

}  // namespace
}  // namespace drav
