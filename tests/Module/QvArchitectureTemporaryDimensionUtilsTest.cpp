/*
 * Tests two searches over walls built in a test scene: one finds corner points on a line through a
 * given point, the other finds a wall's exterior and interior side faces. A test builds walls, may
 * join, cut, cache or strip them, then runs a search and compares the points or face ids and, in
 * many tests, the recorded warnings. Warnings are matched as whole lists, text and order included,
 * so rewording a message in the searches breaks the tables here. The failure tables clear the
 * records just before searching, so that set-up leaves nothing in the comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Geometry/IFace.h"
#include "Geometry/ILine3d.h"
#include "Geometry/IPlane.h"
#include "GeometryMatchers.h"
#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "ModelBase/ElementBuildUtils.h"
#include "QvArchitectureWallTestScene.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"

namespace {

using drav::Vector3d;
using qv::ArchitectureTemporaryDimensionUtils;
using qvtest::IdOf;
using Faces = std::vector<const drav::IGraphicsBRepFace*>;

// The body of a straight wall from (0, 0) to (6000, 0), 200 thick and 3000 high, numbered as a wall's.
drav::OwnerPtr<drav::GraphicsBRepBody> MakeWallBody() {
    // The numbering has to give the side faces the same ids as on a scene wall, because tests look
    // up EXTERIOR_FACE and INTERIOR_FACE in this body and then set it as a wall's shape. The
    // thickness of 200 lies half on either side of the axis: y = 100 is the exterior side, y =
    // -100 the interior one.
    return drav::GraphicsBRepBodyBuilder::MakePrism({{0, -100}, {6000, -100}, {6000, 100}, {0, 100}}, 0.0,
                                                    3000.0, drav::GraphicsNodeId(1));
}

// The face must be non-null and lie on a plane, since the calls are chained; GetNormal hands its
// result back through the argument.
Vector3d NormalOf(const drav::IGraphicsBRepFace* face) {
    Vector3d normal;
    face->GetFace()->GetPlane()->GetNormal(normal);
    return normal;
}

// Runs the corner searches against the scene's model view, so that a test names just the wall, the
// point and the direction. The point may lie outside the wall; what counts is whether corners lie
// on the line through it.
class WallCornerTest : public qvtest::WallScene {
protected:
    // The corners on both sides of `point` along `direction`, and the search's result.
    struct Corners {
        // True when there is a corner both ahead and behind. A one-sided result still delivers its
        // point: from (-500, 100) along +x the list holds (0, 100) while this stays false.
        bool found = false;
        // The corner ahead comes first and the one behind second, so reversing the direction swaps
        // them. A side without a corner adds no entry.
        std::vector<Vector3d> points;
    };
    Corners FindBothSides(const drav::IInstance* wall, const Vector3d& point,
                          const Vector3d& direction) const {
        Corners corners;
        corners.found = ArchitectureTemporaryDimensionUtils::FindWallCornerPointsInDoubleSide(
            m_scene.GetModelView(), wall, point, direction, corners.points);
        return corners;
    }
    // `corner` is read as well as written: the value passed in competes with the corners found, so
    // its starting value can change the result.
    bool FindOne(const drav::IInstance* wall, const Vector3d& point, const Vector3d& direction,
                 Vector3d& corner) const {
        return ArchitectureTemporaryDimensionUtils::FindWallCornerPoint(m_scene.GetModelView(), wall, point,
                                                                        direction, corner);
    }
};

TEST_F(WallCornerTest, FindsTheCornersOfAWallOnBothSidesOfAPoint) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    struct Case {
        const char* name;
        Vector3d point;
        Vector3d direction;
        bool found;
        std::vector<Vector3d> corners;
    };
    // The corners stand at x = 0 and 6000 and y = -100 and 100. From (6000, -500) along +y both
    // end corners lie ahead, 400 and 600 away, and the one at 400 is taken. From (3000, 500) along
    // x the line passes 400 beside the exterior face and meets no corner.
    const Case cases[] = {
        {"along the exterior face", {3000, 100, 0}, {1, 0, 0}, true, {{6000, 100, 0}, {0, 100, 0}}},
        {"a direction of any length", {3000, -100, 0}, {-5, 0, 0}, true, {{0, -100, 0}, {6000, -100, 0}}},
        // Of the two corners across the end, the nearer; nothing lies behind.
        {"across the end", {6000, -500, 0}, {0, 1, 0}, false, {{6000, -100, 0}}},
        {"before the start", {-500, 100, 0}, {1, 0, 0}, false, {{0, 100, 0}}},
        // A corner at the point itself is no candidate.
        {"from a corner", {0, 100, 0}, {1, 0, 0}, false, {{6000, 100, 0}}},
        {"off every edge", {3000, 500, 0}, {1, 0, 0}, false, {}},
        // The edges are taken at the view's height, so nothing lies above or below the point.
        {"upwards", {3000, 100, 0}, {0, 0, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Corners corners = FindBothSides(wall, c.point, c.direction);
        EXPECT_EQ(corners.found, c.found);
        EXPECT_TRUE(qvtest::SamePoints(corners.points, c.corners));
    }
    // Holds for the cases without a corner too: finding nothing along the line is an ordinary
    // outcome, unlike the failures to reach the edges, which do warn.
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(WallCornerTest, JoinedWallsShareTheirCornersAndLendTheirEdges) {
    qv::Wall* south = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* east = m_scene.AddWall({6000, 0}, {6000, 4000});
    // The mitre moves the corners at this end: the inner one to (5900, 100) and the outer one to
    // (6100, -100), where a free end would have both at x = 6000.
    m_scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);
    qv::Wall* main = m_scene.AddWall({0, 6000}, {6000, 6000});
    qv::Wall* branch = m_scene.AddWall({3000, 6000}, {3000, 9000});
    // The branch starts on the main wall's face, not on its axis, so its start corners are (2900,
    // 6100) and (3100, 6100).
    m_scene.Join(branch, drav::JoinPosition::Start, main, drav::JoinPosition::Middle);
    struct Case {
        const char* name;
        const qv::Wall* wall;
        Vector3d point;
        Vector3d direction;
        std::vector<Vector3d> corners;
    };
    // Across both walls, the line x = 5900 from y = -1000 meets the shared corner after 1100 and
    // the east wall's free corner after 5000, and the farther one is expected. Towards the branch,
    // from x = 1000 there are candidates at 2900, 3100 and 6000; with three of them the nearest
    // wins, 1900 away.
    const Case cases[] = {
        // The mitred corners belong to both walls: each is one candidate.
        {"L join, inner side", south, {3000, 100, 0}, {1, 0, 0}, {{5900, 100, 0}, {0, 100, 0}}},
        {"L join, outer side", south, {3000, -100, 0}, {1, 0, 0}, {{6100, -100, 0}, {0, -100, 0}}},
        {"L join, the other wall", east, {6100, 2000, 0}, {0, -1, 0}, {{6100, -100, 0}, {6100, 4000, 0}}},
        // Of exactly two candidates the corner of one wall wins over the shared one, however far.
        {"L join, across both", south, {5900, -1000, 0}, {0, 1, 0}, {{5900, 4000, 0}}},
        // The abutting wall's corners on the face it ends on are the nearest of three.
        {"T join, towards the branch", main, {1000, 6100, 0}, {1, 0, 0}, {{2900, 6100, 0}, {0, 6100, 0}}},
        {"T join, from beyond the branch",
         main,
         {5000, 6100, 0},
         {-1, 0, 0},
         {{3100, 6100, 0}, {6000, 6100, 0}}},
        {"T join, the far side", main, {1000, 5900, 0}, {1, 0, 0}, {{6000, 5900, 0}, {0, 5900, 0}}},
        {"T join, the branch", branch, {2900, 7000, 0}, {0, -1, 0}, {{2900, 6100, 0}, {2900, 9000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The returned flag is left out here; the single-wall test covers it.
        EXPECT_TRUE(qvtest::SamePoints(FindBothSides(c.wall, c.point, c.direction).points, c.corners));
    }
    EXPECT_TRUE(qvtest::Warnings().empty());
}

// The distance of the incoming corner is measured from the point whatever side it is on, and a
// candidate has to be strictly nearer to replace it. With exactly two candidates the choice is
// made between those two alone.
TEST_F(WallCornerTest, AnIncomingCornerCountsAsTheBestSoFarExceptBetweenTwoCandidates) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    struct Case {
        const char* name;
        Vector3d point;
        Vector3d direction;
        Vector3d incoming;
        Vector3d corner;
    };
    // From (3000, 100) the one candidate is (6000, 100), 3000 away. An incoming corner 1000 away
    // stays, (0, 100) ties at 3000 and stays although it lies behind, and one 6000 away gives way.
    // In the last case the incoming corner is just 100 away, yet the nearer of the two candidates,
    // 400 away, replaces it.
    const Case cases[] = {
        {"a nearer one stays", {3000, 100, 0}, {1, 0, 0}, {4000, 100, 0}, {4000, 100, 0}},
        {"an equally near one stays", {3000, 100, 0}, {1, 0, 0}, {0, 100, 0}, {0, 100, 0}},
        {"a farther one is replaced", {3000, 100, 0}, {1, 0, 0}, {9000, 100, 0}, {6000, 100, 0}},
        {"two candidates ignore it", {6000, -500, 0}, {0, 1, 0}, {6000, -400, 0}, {6000, -100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3d corner = c.incoming;
        // The search reports success even where the incoming corner is kept, so true does not mean
        // that `corner` was changed.
        EXPECT_TRUE(FindOne(wall, c.point, c.direction, corner));
        EXPECT_TRUE(qvtest::SamePoint(corner, c.corner));
    }
    // Without a candidate the corner stays as it came.
    Vector3d corner(1, 2, 3);
    EXPECT_FALSE(FindOne(wall, {3000, 500, 0}, {1, 0, 0}, corner));
    EXPECT_EQ(corner, Vector3d(1, 2, 3));
}

TEST_F(WallCornerTest, UsesTheCachedBodiesWhileBodiesAreCached) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    // The first flag turns on the cache of bodies, the second that of side faces.
    EnableCache(true, false);
    // This search has to come before the shape is removed, as it is what fills the cache; without
    // a cached body the next one would end in the missing-shape warning.
    ASSERT_FALSE(FindBothSides(wall, {3000, 100, 0}, {1, 0, 0}).points.empty());

    // The body the first search cached answers for the wall, whose shape is gone since.
    wall->SetElementShape(nullptr);
    EXPECT_TRUE(qvtest::SamePoints(FindBothSides(wall, {3000, 100, 0}, {1, 0, 0}).points,
                                   {{6000, 100, 0}, {0, 100, 0}}));
    EXPECT_TRUE(qvtest::Warnings().empty());
}

// The case walls lie on one another in a single scene. That does no harm, because a search takes
// its edges from the wall it is given and the walls joined to it.
TEST_F(WallCornerTest, ReportsWhatKeepsTheSearchFromItsEdges) {
    const auto wallWith = [this](const std::function<void(qv::Wall&)>& change) -> const drav::IInstance* {
        qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
        change(*wall);
        return wall;
    };
    // A wall joined at its end (to a wall that may be changed) and a wall abutted along its middle.
    const auto lJoined = [this](const std::function<void(qv::Wall&, drav::ElementJoin&)>& change) {
        // The returned wall stays intact and `change` gets its neighbour, so a failing case shows
        // that a neighbour's trouble reaches the search of a sound wall.
        qv::Wall* south = m_scene.AddWall({0, 0}, {6000, 0});
        qv::Wall* east = m_scene.AddWall({6000, 0}, {6000, 4000});
        change(*east, *m_scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start));
        return south;
    };
    const auto tJoined = [this](const std::function<void(drav::ElementJoin&)>& change) {
        qv::Wall* main = m_scene.AddWall({0, 0}, {6000, 0});
        qv::Wall* branch = m_scene.AddWall({3000, 0}, {3000, 3000});
        // The wall returned is the one abutted, which meets the join in its middle joins rather
        // than its end joins.
        change(*m_scene.Join(branch, drav::JoinPosition::Start, main, drav::JoinPosition::Middle));
        return main;
    };
    // An ASSERT needs a function returning void and leaves just that function, so a failed
    // deletion is reported but does not stop the test.
    const auto deleteElement = [this](const drav::IElement& element) {
        std::wstring errorText;
        ASSERT_TRUE(m_scene.GetDocument()->DeleteElement(IdOf(&element), errorText));
    };
    // An instance whose body has an edge without a curve.
    drav::OwnerPtr<drav::GraphicsBRepBody> brokenBody = MakeWallBody();
    // The rest of the body is an ordinary wall with a corner at (6000, 100). Expecting no corner
    // therefore shows that a single edge without a curve fails the whole search.
    brokenBody->AddEdge(drav::MakeOwner<drav::GraphicsBRepEdge>(nullptr));
    drav::Instance* brokenEdge = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL));
    brokenEdge->GeometryRepresentation();
    brokenEdge->SetElementShape(qv::ElementBuildUtils::MakeBodyShape(std::move(brokenBody)));
    // Declared outside the table because a case borrows the raw pointer; the owner lives until the
    // test ends.
    const drav::OwnerPtr<drav::ILine3d> line = drav::ILine3d::Create({0, 0, 0}, {6000, 0, 0});
    // Built on the stack and not added to the scene, so it belongs to no document. It has to
    // outlive the table, which keeps its address.
    qv::Wall orphan(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, 200.0, 3000.0);

    struct Case {
        const char* name;
        const drav::IInstance* wall;
        const drav::IModelView* view;
        qvtest::Messages warnings;
    };
    const drav::IModelView* view = m_scene.GetModelView();
    // The helpers run while the table is initialised, so all walls exist, already changed, before
    // the first search. With both arguments null just the wall is reported, which fixes the order
    // of the checks. Missing geometry components and a deleted middle join end the search with
    // their own warning; the later failures add the one about no proper point.
    const Case cases[] = {
        {"no wall nor view", nullptr, nullptr, {L"pWallInstance is nullPtr"}},
        {"no view", wallWith([](qv::Wall&) {}), nullptr, {L"pModelView is nullPtr"}},
        {"a wall of no document", &orphan, view, {L"pDoc is nullPtr"}},
        {"no geometry components",
         wallWith([](qv::Wall& wall) { wall.RemoveGeometryRepresentation(); }),
         view,
         {L"没有连接?"}},
        {"no shape",
         wallWith([](qv::Wall& wall) { wall.SetElementShape(nullptr); }),
         view,
         {L"pModelGrep为空", L"could not find proper point"}},
        {"a shape without body",
         wallWith([&line](qv::Wall& wall) {
             wall.SetElementShape(qv::ElementBuildUtils::MakeCurveShape(line.get()));
         }),
         view,
         {L"opBrepBody为空", L"could not find proper point"}},
        {"an edge without curve", brokenEdge, view, {L"opGCurve3d为空", L"could not find proper point"}},
        {"a joined wall without shape",
         lJoined([](qv::Wall& east, drav::ElementJoin&) { east.SetElementShape(nullptr); }),
         view,
         {L"pModelGrep为空", L"could not find proper point"}},
        {"a joined wall deleted",
         lJoined([&](qv::Wall& east, drav::ElementJoin&) { deleteElement(east); }),
         view,
         {L"pWall is nullPtr", L"could not find proper point"}},
        {"a middle join deleted",
         tJoined([&](drav::ElementJoin& join) { deleteElement(join); }),
         view,
         {L"pJoinAtMiddle is nullPtr"}},
        // The cache takes only instances: a joined reference plane reaches it as none, and has no body.
        {"a reference plane joined at the end",
         wallWith([this](qv::Wall& wall) {
             const drav::IElement* plane = m_scene.AddReferencePlane({6000, 0}, {6000, 3000});
             const drav::ElementJoin* join = m_scene.GetDocument()->AddElement(
                 drav::MakeOwner<drav::ElementJoin>(IdOf(&wall), IdOf(plane)));
             // The join is entered among the wall's end joins by hand, so that the search comes
             // upon it from the wall and follows it to the plane.
             wall.GeometryRepresentation().Joins().EndJoinIds().push_back(IdOf(join));
         }),
         view,
         {L"pInstance为空", L"opBrepBody为空", L"could not find proper point"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever building the table or an earlier case recorded; the comparison below is
        // with the complete list.
        qvtest::ClearRecords();
        Vector3d corner;
        EXPECT_FALSE(ArchitectureTemporaryDimensionUtils::FindWallCornerPoint(c.view, c.wall, {3000, 100, 0},
                                                                              {1, 0, 0}, corner));
        EXPECT_EQ(qvtest::Warnings(), c.warnings);
        // A failed search leaves the corner as it came, here the default value.
        EXPECT_EQ(corner, Vector3d::Zero());
    }
}

// Unlike a deleted middle join, which fails the search with a warning, an end join id without its
// element is skipped silently.
TEST_F(WallCornerTest, AnEndJoinThatNoLongerResolvesIsPassedOver) {
    qv::Wall* south = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* east = m_scene.AddWall({6000, 0}, {6000, 4000});
    const drav::ElementJoin* join =
        m_scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);
    std::wstring errorText;
    ASSERT_TRUE(m_scene.GetDocument()->DeleteElement(IdOf(join), errorText));

    // The wall's own edges still give its mitred corner.
    EXPECT_TRUE(qvtest::SamePoints(FindBothSides(south, {3000, 100, 0}, {1, 0, 0}).points,
                                   {{5900, 100, 0}, {0, 100, 0}}));
    EXPECT_TRUE(qvtest::Warnings().empty());
}

// Covers the side-face search, which needs no view and starts from the face ids stored in the
// wall's parameters.
class WallSideFaceTest : public qvtest::WallScene {
protected:
    // `found` is kept apart from `faces` because the two are independent: a search can succeed
    // with no faces, or fail with the exterior face already in the list.
    struct SideFaces {
        bool found = false;
        Faces faces;
        qv::GraphicsNodeTransforms nodeTransforms;
    };
    static SideFaces Find(const drav::IInstance* wall) {
        SideFaces sideFaces;
        sideFaces.found = ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, sideFaces.faces,
                                                                                sideFaces.nodeTransforms);
        return sideFaces;
    }
};

TEST_F(WallSideFaceTest, FindsTheExteriorAndInteriorFacesThroughTheFaceParameters) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    // What the outputs held is replaced.
    Faces faces{nullptr};
    qv::GraphicsNodeTransforms nodeTransforms;
    // A stale entry under an id the wall's side faces do not use; if the search merely added to
    // the map, the size check below would see three entries.
    nodeTransforms[drav::GraphicsNodeId(99)] = drav::GraphicsNodeAndTransform();

    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, faces, nodeTransforms));

    // The exterior face comes first, an order the other tests rely on when they index the list.
    EXPECT_EQ(faces, (Faces{FaceOf(*wall, EXTERIOR_FACE), FaceOf(*wall, INTERIOR_FACE)}));
    ASSERT_EQ(nodeTransforms.size(), 2u);
    for (const int nodeId : {EXTERIOR_FACE, INTERIOR_FACE}) {
        const drav::GraphicsNodeAndTransform& nodeAndTransform =
            nodeTransforms.at(drav::GraphicsNodeId(nodeId));
        EXPECT_EQ(nodeAndTransform.GetNode(), FaceOf(*wall, nodeId));
        EXPECT_EQ(nodeAndTransform.GetTransform(), drav::Matrix4d());
    }
    EXPECT_EQ(NormalOf(faces[0]), Vector3d(0, 1, 0));
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(WallSideFaceTest, FollowsTheFaceIdsThroughTheHistoryAfterACut) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    ASSERT_NE(wall->AddCut(*m_scene.AddColumn({3000, 0})), nullptr);
    // Makes sure the cut did replace the exterior face's id. Were the old id still in the shape,
    // the search could succeed without any tracing and the test would prove nothing.
    ASSERT_EQ(FaceOf(*wall, EXTERIOR_FACE), nullptr);

    SideFaces traced = Find(wall);
    ASSERT_TRUE(traced.found);
    ASSERT_EQ(traced.faces.size(), 2u);
    EXPECT_EQ(NormalOf(traced.faces[0]), Vector3d(0, 1, 0));
    EXPECT_EQ(NormalOf(traced.faces[1]), Vector3d(0, -1, 0));

    // The history alone asks for the trace as well.
    wall->GeometryRepresentation().Cuts().CuttingElementIds().clear();
    // With no cutting elements left, the recorded history has to be enough to start the trace. The
    // shape is unchanged, so the very same face pointers are expected.
    EXPECT_EQ(Find(wall).faces, traced.faces);
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(WallSideFaceTest, GivesOneFaceForEachIdATracedFaceBecame) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    // The exterior face split into the two caps (ids 7 and 5), both valid faces.
    wall->GeometryRepresentation().History().AddRecord(
        {drav::GraphicsNodeId(EXTERIOR_FACE), {drav::GraphicsNodeId(7), drav::GraphicsNodeId(5)}});

    const SideFaces sideFaces = Find(wall);
    EXPECT_TRUE(sideFaces.found);
    // The ids come out in the order of the history record, 7 before 5, and in place of the
    // exterior face, ahead of the untouched interior one.
    EXPECT_EQ(NodeIdsOf(sideFaces.faces), (std::vector<int>{7, 5, INTERIOR_FACE}));
    EXPECT_EQ(sideFaces.nodeTransforms.size(), 3u);
}

TEST_F(WallSideFaceTest, PassesOverFacesThatAreNotValid) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    // Turns on the side-face cache alone, so that the second half can look at what an empty result
    // leaves there.
    EnableCache(false, true);
    drav::OwnerPtr<drav::GraphicsBRepBody> body = MakeWallBody();
    body->FindFace(drav::GraphicsNodeId(EXTERIOR_FACE))->SetValidFace(false);
    wall->SetElementShape(qv::ElementBuildUtils::MakeBodyShape(std::move(body)));

    SideFaces sideFaces = Find(wall);
    EXPECT_TRUE(sideFaces.found);
    EXPECT_EQ(NodeIdsOf(sideFaces.faces), std::vector<int>{INTERIOR_FACE});
    EXPECT_EQ(sideFaces.nodeTransforms.count(drav::GraphicsNodeId(EXTERIOR_FACE)), 0u);

    // A wall without a valid side face has nothing to cache.
    body = MakeWallBody();
    body->FindFace(drav::GraphicsNodeId(EXTERIOR_FACE))->SetValidFace(false);
    body->FindFace(drav::GraphicsNodeId(INTERIOR_FACE))->SetValidFace(false);
    // Without this the answer cached for the first shape would be returned again, since replacing
    // the shape does not by itself renew it.
    Cache()->ClearCachedDatas();
    wall->SetElementShape(qv::ElementBuildUtils::MakeBodyShape(std::move(body)));
    sideFaces = Find(wall);
    // An invalid face is passed over, not treated as a failure, so the search succeeds even when
    // no face remains.
    EXPECT_TRUE(sideFaces.found);
    EXPECT_TRUE(sideFaces.faces.empty());
    EXPECT_TRUE(Cache()->GetCachedWallSideFaces(wall).sideFaces.empty());
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(WallSideFaceTest, AnswersFromTheCacheWithoutReadingTheWall) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    EnableCache(false, true);
    const SideFaces first = Find(wall);
    ASSERT_EQ(first.faces.size(), 2u);

    // Reading the wall again would now fail for want of the exterior face parameter, so success
    // below can come from the cache alone.
    RemoveFaceTag(*wall, drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter());
    const SideFaces cached = Find(wall);
    EXPECT_TRUE(cached.found);
    EXPECT_EQ(cached.faces, first.faces);
    EXPECT_EQ(cached.nodeTransforms.size(), 2u);
    EXPECT_TRUE(qvtest::Warnings().empty());
}

// The first table changes a fresh wall per case; the second holds inputs that cannot be made that
// way.
TEST_F(WallSideFaceTest, ReportsWhatKeepsTheFacesFromBeingFound) {
    const auto exterior = drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter();
    const auto interior = drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter();
    qv::Wall orphan(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, 200.0, 3000.0);
    struct Case {
        const char* name;
        std::function<void(qv::Wall&)> change;
        qvtest::Messages warnings;
        // The faces found before the failure, which stay in the output.
        std::vector<int> faces;
    };
    // The expected faces show the order of work. Both parameters are read before any face is
    // looked up, so a missing interior parameter leaves the list empty, whereas an interior id
    // that leads to no face fails after the exterior face was added.
    const Case cases[] = {
        {"no geometry components",
         [](qv::Wall& wall) { wall.RemoveGeometryRepresentation(); },
         {L"pGeometryRepCpt为空"},
         {}},
        {"no exterior face parameter",
         [&](qv::Wall& wall) { RemoveFaceTag(wall, exterior); },
         {L"没有外墙面参数"},
         {}},
        {"no interior face parameter",
         [&](qv::Wall& wall) { RemoveFaceTag(wall, interior); },
         {L"没有预期参数"},
         {}},
        {"no basic information",
         [](qv::Wall& wall) { wall.RemoveBasicInformation(); },
         {L"没有外墙面参数"},
         {}},
        {"a traced face that is gone",
         [](qv::Wall& wall) {
             // An empty list of successors says that the face became nothing, which the trace
             // rejects before the shape is looked at.
             wall.GeometryRepresentation().History().AddRecord({drav::GraphicsNodeId(EXTERIOR_FACE), {}});
         },
         {L"侧面ID追溯与预期不符"},
         {}},
        {"no shape", [](qv::Wall& wall) { wall.SetElementShape(nullptr); }, {L"pShape为空"}, {}},
        {"a face id the shape lacks",
         [&](qv::Wall& wall) { SetFaceTag(wall, interior, 99); },
         {L"查找FACE失败"},
         {EXTERIOR_FACE}},
        {"a face id of an edge",
         [&](qv::Wall& wall) { SetFaceTag(wall, interior, 8); },
         {L"没有预期参数"},
         {EXTERIOR_FACE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qvtest::ClearRecords();
        // A new wall for each case keeps one change from spilling into the next.
        qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
        c.change(*wall);
        const SideFaces sideFaces = Find(wall);
        EXPECT_FALSE(sideFaces.found);
        EXPECT_EQ(qvtest::Warnings(), c.warnings);
        EXPECT_EQ(NodeIdsOf(sideFaces.faces), c.faces);
    }
    struct Refused {
        const char* name;
        const drav::IInstance* wall;
        const wchar_t* warning;
    };
    // The arc wall is a proper scene element, yet it ends with the same warning as a straight wall
    // whose exterior parameter was removed.
    const Refused refused[] = {
        {"no wall", nullptr, L"pInstance为空"},
        {"a wall of no document", &orphan, L"pDoc为空"},
        {"an arc wall, which has no side faces", m_scene.AddArcWall({0, 0}, {4000, 0}, {2000, 1000}),
         L"没有外墙面参数"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        qvtest::ClearRecords();
        EXPECT_FALSE(Find(r.wall).found);
        EXPECT_EQ(qvtest::Warnings(), qvtest::Messages{r.warning});
    }
}

}  // namespace
