#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "ElementIds.h"
#include "Geometry/IArc3d.h"
#include "Geometry/ILine3d.h"
#include "Model/ModelView.h"
#include "ModelBase/PlanCurveUtils.h"
#include "SceneBuilder/SceneBuilder.h"

namespace {

using drav::JoinPosition;
using drav::Vector3d;
using qv::TemporaryDimensionUtils;
using qvtest::IdOf;
using CornerPairs = std::vector<std::pair<Vector3d, Vector3d>>;

void ExpectNear(const Vector3d& actual, const Vector3d& expected) {
    EXPECT_LT((actual - expected).Length(), 1e-9)
        << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ")";
}

drav::Vector2d PositionPoint(const drav::IElement* element) {
    Vector3d point;
    element->GetPositionPointComponent()->GetPositionPoint(point, 0);
    return point.Vec2d();
}

TEST(TemporaryDimensionUtils, DoorReportsItsHostItsCornerPairsOnBothFacesAndItsOpenSide) {
    qv::SceneBuilder scene;
    qv::Wall* wall = scene.AddWall({0, 0}, {6000, 0});
    qv::SceneOpeningSettings settings;
    settings.openSideType = 2;
    const qv::QvDoor* door = scene.AddDoor(wall, {3000, 0}, settings);
    ASSERT_NE(door, nullptr);

    drav::ElementId hostId;
    door->GetHostElementId(hostId);
    EXPECT_EQ(hostId, IdOf(wall));
    ASSERT_NE(qv::IQvDoor::Get(door), nullptr);
    EXPECT_EQ(qv::IQvDoor::Get(door)->GetOpenSideType(), 2);
    EXPECT_EQ(PositionPoint(door), drav::Vector2d(3000, 0));

    CornerPairs pairs;
    ASSERT_TRUE(TemporaryDimensionUtils::GetWindowCornerPoints(scene.GetModelView(), door,
                                                               PositionPoint(door), pairs));
    ASSERT_EQ(pairs.size(), 2u);
    // Pair 0 on the exterior face (left: y = +100), pair 1 on the interior face; start-side jamb first.
    ExpectNear(pairs[0].first, {2550, 100, 0});
    ExpectNear(pairs[0].second, {3450, 100, 0});
    ExpectNear(pairs[1].first, {2550, -100, 0});
    ExpectNear(pairs[1].second, {3450, -100, 0});
    // Exactly on the face lines the wall's corners lie on.
    for (const auto& pair : pairs) {
        EXPECT_EQ(std::fabs(pair.first.Y()), 100.0);
        EXPECT_EQ(pair.first.Y(), pair.second.Y());
    }
}

TEST(TemporaryDimensionUtils, SlantedWallCornersOfADoorSeeTheFaceEndsExactlyAlongTheWall) {
    // What a corner search from a jamb asks: the face's end corners lie on the ray along the wall, to
    // within the search's DOUBLE_EPS on the normalised direction.
    qv::SceneBuilder scene;
    const drav::Vector2d start(-1234.5, 310.25);
    const drav::Vector2d end(3000.3, 4000.7);
    qv::Wall* wall = scene.AddWall(start, end, {170.0, 3000.0});
    const qv::QvDoor* door = scene.AddDoor(wall, (start + end) / 2.0);
    ASSERT_NE(door, nullptr);
    CornerPairs pairs;
    ASSERT_TRUE(TemporaryDimensionUtils::GetWindowCornerPoints(scene.GetModelView(), door,
                                                               PositionPoint(door), pairs));

    const Vector3d along = TemporaryDimensionUtils::GetElementDir(wall, scene.GetModelView());
    for (qv::WallSide side : {qv::WallSide::Exterior, qv::WallSide::Interior}) {
        const auto& pair = pairs[side == qv::WallSide::Exterior ? 0 : 1];
        const Vector3d faceStart = qv::PlanCurveUtils::AtHeight(wall->GetSidePointAtFactor(side, 0.0), 0.0);
        const Vector3d faceEnd = qv::PlanCurveUtils::AtHeight(wall->GetSidePointAtFactor(side, 1.0), 0.0);
        EXPECT_LT(((faceStart - pair.first).GetNormalized() + along).Length(), 1e-9);
        EXPECT_LT(((faceEnd - pair.second).GetNormalized() - along).Length(), 1e-9);
        EXPECT_LT(((pair.second - pair.first).GetNormalized() - along).Length(), 1e-9);
    }
}

TEST(TemporaryDimensionUtils, OpeningCornersLieAtTheViewsHeightAndOnlyTheMatchingFunctionAnswers) {
    qv::SceneBuilder scene;
    qv::Wall* wall = scene.AddWall({0, 0}, {0, 6000});
    qv::SceneOpeningSettings sill;
    sill.width = 1200;
    sill.sillHeight = 900;
    sill.height = 1500;
    const qv::QvWindow* window = scene.AddWindow(wall, {0, 2000}, sill);
    const qv::StructureWallHole* hole = scene.AddWallHole(wall, {0, 4000});
    const drav::ModelView* upper = drav::ModelView::CreatePlanView(scene.GetDocument(), 1000.0);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(hole, nullptr);

    CornerPairs pairs;
    ASSERT_TRUE(TemporaryDimensionUtils::GetWindowCornerPoints(upper, window, PositionPoint(window), pairs));
    ASSERT_EQ(pairs.size(), 2u);
    // The wall runs along +Y, so its exterior (left) face is at x = -100.
    ExpectNear(pairs[0].first, {-100, 1400, 1000});
    ExpectNear(pairs[1].second, {100, 2600, 1000});

    pairs.clear();
    ASSERT_TRUE(TemporaryDimensionUtils::GetWallHoleCornerPoints(upper, hole, PositionPoint(hole), pairs));
    ASSERT_EQ(pairs.size(), 2u);
    ExpectNear(pairs[0].first, {-100, 3550, 1000});

    pairs.clear();
    EXPECT_FALSE(
        TemporaryDimensionUtils::GetWallHoleCornerPoints(upper, window, PositionPoint(window), pairs));
    EXPECT_FALSE(TemporaryDimensionUtils::GetWindowCornerPoints(upper, hole, PositionPoint(hole), pairs));
    EXPECT_FALSE(
        TemporaryDimensionUtils::GetWindowCornerPoints(nullptr, window, PositionPoint(window), pairs));
    EXPECT_FALSE(TemporaryDimensionUtils::GetWindowCornerPoints(upper, nullptr, {0, 0}, pairs));
    EXPECT_TRUE(pairs.empty());

    EXPECT_EQ(qv::IQvDoor::Get(window), nullptr);
    EXPECT_NE(qv::IQvWindow::Get(window), nullptr);
    EXPECT_EQ(qv::IQvWindow::Get(hole), nullptr);
    EXPECT_NE(qv::IStructureWallHole::Get(hole), nullptr);
    EXPECT_EQ(qv::IStructureWallHole::Get(wall), nullptr);
    EXPECT_EQ(qv::IQvDoor::Get(nullptr), nullptr);
}

TEST(TemporaryDimensionUtils, WallsJoinedAtAnEndFindEachOtherFromEitherSide) {
    qv::SceneBuilder scene;
    qv::Wall* south = scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* east = scene.AddWall({6000, 0}, {6000, 4000});
    scene.Join(south, JoinPosition::End, east, JoinPosition::Start);

    const drav::IElement* joined = nullptr;
    JoinPosition joinedPosition = JoinPosition::Middle;
    ASSERT_TRUE(TemporaryDimensionUtils::GetJoinElement(south, JoinPosition::End, joined, &joinedPosition));
    EXPECT_EQ(joined, east);
    EXPECT_EQ(joinedPosition, JoinPosition::Start);
    joined = nullptr;
    ASSERT_TRUE(TemporaryDimensionUtils::GetJoinElement(east, JoinPosition::Start, joined, nullptr));
    EXPECT_EQ(joined, south);
    joined = nullptr;
    EXPECT_FALSE(TemporaryDimensionUtils::GetJoinElement(south, JoinPosition::Start, joined, nullptr));
    EXPECT_EQ(joined, nullptr);

    Vector3d point;
    Vector3d direction;
    Vector3d joinDirection;
    ASSERT_TRUE(TemporaryDimensionUtils::GetElementEdgeJoinPointAndDirection(south, JoinPosition::End, point,
                                                                             direction, joinDirection));
    ExpectNear(point, {6000, 0, 0});
    ExpectNear(direction, {-1, 0, 0});
    ExpectNear(joinDirection, {0, 1, 0});
    ASSERT_TRUE(TemporaryDimensionUtils::GetElementEdgeJoinPointAndDirection(east, JoinPosition::Start, point,
                                                                             direction, joinDirection));
    ExpectNear(joinDirection, {-1, 0, 0});

    joinDirection = Vector3d::Zero();
    EXPECT_FALSE(TemporaryDimensionUtils::GetElementEdgeJoinPointAndDirection(east, JoinPosition::End, point,
                                                                              direction, joinDirection));
    EXPECT_EQ(joinDirection, Vector3d::Zero());
}

TEST(TemporaryDimensionUtils, TJoinCountsOnlyForTheAbuttingEnd) {
    qv::SceneBuilder scene;
    qv::Wall* through = scene.AddWall({6000, 0}, {0, 0});
    qv::Wall* abutting = scene.AddWall({3000, 0}, {3000, 3000});
    scene.Join(abutting, JoinPosition::Start, through, JoinPosition::Middle);

    const drav::IElement* joined = nullptr;
    JoinPosition joinedPosition = JoinPosition::Start;
    ASSERT_TRUE(
        TemporaryDimensionUtils::GetJoinElement(abutting, JoinPosition::Start, joined, &joinedPosition));
    EXPECT_EQ(joined, through);
    EXPECT_EQ(joinedPosition, JoinPosition::Middle);
    joined = nullptr;
    EXPECT_FALSE(TemporaryDimensionUtils::GetJoinElement(through, JoinPosition::Start, joined, nullptr));
    EXPECT_FALSE(TemporaryDimensionUtils::GetJoinElement(through, JoinPosition::End, joined, nullptr));
    EXPECT_FALSE(TemporaryDimensionUtils::GetJoinElement(through, JoinPosition::Middle, joined, nullptr));
    EXPECT_EQ(joined, nullptr);

    Vector3d point;
    Vector3d direction;
    Vector3d joinDirection;
    ASSERT_TRUE(TemporaryDimensionUtils::GetElementEdgeJoinPointAndDirection(
        abutting, JoinPosition::Start, point, direction, joinDirection));
    ExpectNear(direction, {0, 1, 0});
    // Along the abutted wall in its own sense.
    ExpectNear(joinDirection, {-1, 0, 0});
}

TEST(TemporaryDimensionUtils, ElementDirectionFollowsTheElementsPlacement) {
    qv::SceneBuilder scene;
    qv::Wall* slanted = scene.AddWall({0, 0}, {3000, 4000});
    const qv::Wall* arc = scene.AddArcWall({0, -5000}, {6000, -5000}, {3000, -2000});
    const qv::QvDoor* door = scene.AddDoor(slanted, {1500, 2000});
    const drav::Instance* column = scene.AddColumn({9000, 0});
    const drav::IModelView* view = scene.GetModelView();

    ExpectNear(TemporaryDimensionUtils::GetElementDir(slanted, view), {0.6, 0.8, 0});
    ExpectNear(TemporaryDimensionUtils::GetElementDir(arc, view), {1, 0, 0});
    ExpectNear(TemporaryDimensionUtils::GetElementDir(door, view), {0.6, 0.8, 0});
    EXPECT_EQ(TemporaryDimensionUtils::GetElementDir(column, view), Vector3d::UnitX());
    EXPECT_EQ(TemporaryDimensionUtils::GetElementDir(nullptr, view), Vector3d::UnitX());
}

TEST(TemporaryDimensionUtils, PositionPointFactorIsJudgedInPlanOnTheCurve) {
    qv::SceneBuilder scene;
    const qv::Wall* line = scene.AddWall({0, 0}, {6000, 0});
    // Clockwise about (0, -10000)... through its top at (3000, 1000).
    const qv::Wall* arc = scene.AddArcWall({0, 0}, {6000, 0}, {3000, 3000});
    const drav::Instance* column = scene.AddColumn({0, 0});
    const drav::IModelView* view = scene.GetModelView();

    struct Case {
        const drav::IElement* element;
        Vector3d point;
        bool onCurve;
        double factor;
    };
    const Case cases[] = {
        {line, {0, 0, 0}, true, 0.0},        {line, {1500, 0, 750}, true, 0.25},  // any height
        {line, {6000, 0, 0}, true, 1.0},     {line, {1500, 1, 0}, false, 0.0},
        {line, {6001, 0, 0}, false, 0.0},    {arc, {0, 0, 0}, true, 0.0},
        {arc, {3000, 3000, 0}, true, 0.5},   {arc, {6000, 0, 0}, true, 1.0},
        {arc, {3000, -3000, 0}, false, 0.0},  // on the circle, off the arc
        {column, {0, 0, 0}, false, 0.0},     {nullptr, {0, 0, 0}, false, 0.0},
    };
    for (const Case& c : cases) {
        double factor = -7.0;
        EXPECT_EQ(TemporaryDimensionUtils::GetPositionPointFactorOnGeometry(c.element, view, c.point, factor),
                  c.onCurve)
            << c.point.X() << ", " << c.point.Y();
        EXPECT_NEAR(factor, c.onCurve ? c.factor : -7.0, 1e-12);
    }
}

TEST(TemporaryDimensionUtils, PositionCurveThroughControlPointsIsALineOrAnArc) {
    qv::SceneBuilder scene;
    qv::Wall* line = scene.AddWall({0, 0}, {6000, 0});
    const qv::Wall* arc = scene.AddArcWall({0, 0}, {6000, 0}, {3000, 3000});
    const qv::QvDoor* door = scene.AddDoor(line, {3000, 0});

    const drav::OwnerPtr<drav::ICurve3d> lineCurve =
        TemporaryDimensionUtils::CreatePositionCurveByControlPoint(line);
    ASSERT_NE(drav::QueryAs<drav::ILine3d>(lineCurve.get()), nullptr);
    Vector3d end;
    lineCurve->GetEndPoint(end);
    ExpectNear(end, {6000, 0, 0});
    const drav::OwnerPtr<drav::ICurve3d> arcCurve =
        TemporaryDimensionUtils::CreatePositionCurveByControlPoint(arc);
    EXPECT_NE(drav::QueryAs<drav::IArc3d>(arcCurve.get()), nullptr);
    EXPECT_FALSE(TemporaryDimensionUtils::CreatePositionCurveByControlPoint(door));
    EXPECT_FALSE(TemporaryDimensionUtils::CreatePositionCurveByControlPoint(nullptr));
}

}  // namespace
