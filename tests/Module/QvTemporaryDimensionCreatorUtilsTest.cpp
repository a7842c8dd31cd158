/*
 * Drives the linear and arc self-dimension creators and checks which length, angle, arc and radius
 * dimensions end up in the drive object's list. Two kinds of input take the same path: proxies,
 * whose status and points are set by hand through Place, and walls or grid lines built in the
 * scene and wrapped in a drive object. Results are read back with Listed, which filters by
 * dimension type, while the recorded warnings are compared as a sequence, so the order of failing
 * calls matters. The view and its model view are shared by the calls of a test, so a switch turned
 * off for one check has to be turned on again before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Math/Vector3dUtils.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionCreatorTestScene.h"
#include "QvTemporaryDimensionCreatorUtils.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"

namespace {

using drav::Coordinate3d;
using drav::Vector3d;
using qv::DriveObjectStatus;
using qv::DriveObjectType;
using qv::TemporaryLengthDimensionTextSideType;
using qvtest::IdOf;
using qvtest::IsPositioningReference;
using qvtest::IsProxyReference;
using qvtest::Messages;
using qvtest::Warnings;
using Direction = qv::PositioningReferenceDirectionType;

const drav::UniIdentity& WallCategory() {
    return drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
}

// Self dimensions of line-like drive objects: the linear creator's, and the arc creator's while an arc has
// two points.
class LinearSelfDimensionTest : public qvtest::CreatorScene {
protected:
    // A wall being placed, its second point at `end`.
    bool PlaceLine(const Vector3d& start, const Vector3d& end) {
        // The position in the list becomes the reference index: `start` is point 0 and `end` is
        // point 1. The proxy reference checks below rely on these numbers.
        Place(m_line, DriveObjectStatus::SelectingSecondPoint, {start, end});
        // True means that the creator did not fail, not that it made a dimension: two points one
        // above the other give true and an empty list. Callers therefore check the list as well.
        return CreatorFor(DriveObjectType::Linear)->CreateSelfDimension(m_pUiView, nullptr, &m_line);
    }
    // For a drive object that wraps an existing element. Its dimensions refer to positions on the
    // element's own curve, where a proxy's refer to its numbered points.
    bool SelectLine(qv::TemporaryDimensionDriveObject& driveObject) {
        return CreatorFor(DriveObjectType::Linear)->CreateSelfDimension(m_pUiView, nullptr, &driveObject);
    }

    // GoogleTest builds a new fixture for each test and each parameter, so dimensions added to
    // this proxy do not carry over to the next one.
    qv::TemporaryDimensionLinearProxyDriveObject m_line{WallCategory()};
};

// One line from the origin to `end`. The expected length is not a column, because it follows from
// `end`: (0, -500, 0) must give 500.
struct TextSideCase {
    // Also becomes the last part of the test's name, so it has to be unique among the rows and
    // made of letters, digits or underscores.
    const char* name;
    Vector3d end;
    TemporaryLengthDimensionTextSideType textSide;
};

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam instead would add a second test base.
class AxisLineTextSideTest : public LinearSelfDimensionTest,
                             public ::testing::WithParamInterface<TextSideCase> {};

TEST_P(AxisLineTextSideTest, ALineAlongAViewAxisGetsItsLengthOnTheSideItsSenseGives) {
    const TextSideCase& line = GetParam();
    ASSERT_TRUE(PlaceLine(Vector3d(), line.end));
    const auto lengths = Listed<qv::TemporaryLengthDimension>(m_line);
    ASSERT_EQ(lengths.size(), 1u);
    // A line along a view axis has no angle worth showing, so the length stands alone.
    EXPECT_TRUE(Listed<qv::TemporaryArcDimension>(m_line).empty());
    EXPECT_EQ(lengths[0]->GetTextSideType(), line.textSide);
    EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), line.end.Length());
    EXPECT_EQ(Warnings(), Messages());
}

// The sign along the axis decides, not the axis: the positive sense of X or Y gives OppositeSide
// and the negative sense NormalSide.
INSTANTIATE_TEST_SUITE_P(
    Lines, AxisLineTextSideTest,
    ::testing::Values(
        TextSideCase{"AlongX", {1000.0, 0.0, 0.0}, TemporaryLengthDimensionTextSideType::OppositeSide},
        TextSideCase{"AgainstX", {-1000.0, 0.0, 0.0}, TemporaryLengthDimensionTextSideType::NormalSide},
        TextSideCase{"AlongY", {0.0, 500.0, 0.0}, TemporaryLengthDimensionTextSideType::OppositeSide},
        TextSideCase{"AgainstY", {0.0, -500.0, 0.0}, TemporaryLengthDimensionTextSideType::NormalSide}),
    [](const ::testing::TestParamInfo<TextSideCase>& info) { return std::string(info.param.name); });

// The length's target is the moving second point and its other reference the fixed first one. Both
// frames carry the line's direction, here +X.
TEST_F(LinearSelfDimensionTest, AProxyLengthFollowsItsTwoPoints) {
    ASSERT_TRUE(PlaceLine(Vector3d(), {1000.0, 0.0, 0.0}));
    const auto lengths = Listed<qv::TemporaryLengthDimension>(m_line);
    ASSERT_EQ(lengths.size(), 1u);
    const qv::TemporaryLengthDimension& length = *lengths[0];
    EXPECT_TRUE(
        IsProxyReference(length.GetTargetRef(), Coordinate3d({1000.0, 0.0, 0.0}, Vector3d::UnitX()), 1));
    EXPECT_TRUE(IsProxyReference(length.GetOtherRef(), Coordinate3d(Vector3d(), Vector3d::UnitX()), 0));
    EXPECT_EQ(length.GetDrivedType(), qv::TemporaryDimensionDrivedType::Self);
    // A proxy stands for an element that is still being placed, so there is no id to aim at.
    // Dimensions of selected elements carry the wall's id instead.
    EXPECT_EQ(length.GetTargetElementId(), drav::ElementId::InvalidID);
    EXPECT_TRUE(length.GetIsSingleSide());
    // The plan view shows 10 mm a pixel, and the dimension has to take over that scale.
    EXPECT_DOUBLE_EQ(length.GetViewScale(), 10.0);
}

// The points form a 3-4-5 triangle: the length is 500, the direction (0.6, 0.8, 0) and the angle
// from the X axis atan2(4, 3), about 53.13 degrees.
TEST_F(LinearSelfDimensionTest, ASlantedProxyGetsItsAngleFromTheViewXAxisAndItsLengthAwayFromTheArc) {
    ASSERT_TRUE(PlaceLine(Vector3d(), {300.0, 400.0, 0.0}));
    const auto lengths = Listed<qv::TemporaryLengthDimension>(m_line);
    const auto angles = Listed<qv::TemporaryArcDimension>(m_line);
    ASSERT_EQ(lengths.size(), 1u);
    ASSERT_EQ(angles.size(), 1u);
    // Both frames of the angle use the reversed plan normal. Going from the line (target) to the X
    // axis (other) is a clockwise turn about N, which makes it a positive turn about -N.
    EXPECT_TRUE(IsProxyReference(angles[0]->GetTargetRef(),
                                 Coordinate3d({300.0, 400.0, 0.0}, {0.6, 0.8, 0.0}, -N), 1));
    EXPECT_TRUE(
        IsProxyReference(angles[0]->GetOtherRef(), Coordinate3d(Vector3d(), Vector3d::UnitX(), -N), 0));
    // The value is in degrees. A tolerance is used because the creator may reach the angle by
    // another calculation than atan2, with different rounding.
    EXPECT_NEAR(angles[0]->GetValue(), std::atan2(4.0, 3.0) * 180.0 / M_PI, 1e-9);
    EXPECT_EQ(angles[0]->GetTargetElementId(), drav::ElementId::InvalidID);
    // The angle's arc lies between the line and the X axis; the length's text stands on the line's left.
    EXPECT_EQ(lengths[0]->GetTextSideType(), TemporaryLengthDimensionTextSideType::NormalSide);
    EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), 500.0);
}

// The points differ only in height, so in the plan view both fall on (100, 100) and leave no
// direction to dimension. That counts as a quiet success, not as a failure.
TEST_F(LinearSelfDimensionTest, PointsOneAboveTheOtherGetNothing) {
    EXPECT_TRUE(PlaceLine({100.0, 100.0, 0.0}, {100.0, 100.0, 800.0}));
    EXPECT_TRUE(m_line.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages());
}

// Each call breaks one precondition while the others hold, so each warning can be tied to one
// check. That is why the work plane is restored before the model view is taken away.
TEST_F(LinearSelfDimensionTest, FailedChecksMakeNothing) {
    const drav::OwnerPtr<qv::ITemporaryDimensionCreator> opCreator = CreatorFor(DriveObjectType::Linear);
    Place(m_line, DriveObjectStatus::SelectingSecondPoint, {Vector3d(), {1000.0, 0.0, 0.0}});
    EXPECT_FALSE(opCreator->CreateSelfDimension(nullptr, nullptr, &m_line));
    EXPECT_FALSE(opCreator->CreateSelfDimension(m_pUiView, nullptr, nullptr));
    m_scene.GetModelView()->SetWorkPlaneAvailable(false);
    EXPECT_FALSE(opCreator->CreateSelfDimension(m_pUiView, nullptr, &m_line));
    m_scene.GetModelView()->SetWorkPlaneAvailable(true);
    m_pUiView->SetModelViewAvailable(false);
    EXPECT_FALSE(opCreator->CreateSelfDimension(m_pUiView, nullptr, &m_line));
    m_pUiView->SetModelViewAvailable(true);
    // An arc proxy with three points is refused by the linear creator, which reports an unexpected
    // number of reference points. With two points an arc is dimensioned like a line, but by the
    // arc creator.
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject arc(WallCategory());
    Place(arc, DriveObjectStatus::SelectingThirdPoint, {Vector3d(), {1000.0, 0.0, 0.0}, {500.0, 300.0, 0.0}});
    EXPECT_FALSE(opCreator->CreateSelfDimension(m_pUiView, nullptr, &arc));

    // A failed call must leave the list as it was, although m_line itself holds two valid points
    // throughout.
    EXPECT_TRUE(m_line.GetTemporaryDimensions().empty());
    EXPECT_TRUE(arc.GetTemporaryDimensions().empty());
    // In call order: no current view, no drive object, no work plane, no model view, wrong number
    // of reference points.
    EXPECT_EQ(Warnings(), Messages({L"pCurrentView为空", L"pDriveObject为空", L"opWorkPlane为空",
                                    L"pModelView为空", L"参考点个数异常"}));
}

// The utilities repeat the checks for callers that do not come through a creator. They answer with
// null and a warning, and a zero vector counts as a missing line direction.
TEST_F(LinearSelfDimensionTest, TheUtilitiesCheckTheirArguments) {
    Place(m_line, DriveObjectStatus::SelectingSecondPoint, {Vector3d(), {1000.0, 0.0, 0.0}});
    using Utils = qv::TemporaryDimensionCreatorUtils;
    EXPECT_EQ(Utils::CreateLengthDimensionForLinear(nullptr, &m_line, Vector3d::UnitX()), nullptr);
    EXPECT_EQ(Utils::CreateLengthDimensionForLinear(m_pUiView, nullptr, Vector3d::UnitX()), nullptr);
    EXPECT_EQ(Utils::CreateLengthDimensionForLinear(m_pUiView, &m_line, Vector3d()), nullptr);
    EXPECT_EQ(Utils::CreateArcDimensionForLinear(m_pUiView, &m_line, Vector3d()), nullptr);
    m_pUiView->SetModelViewAvailable(false);
    // The direction is a valid one here, so the call gets past that check and stops at the missing
    // model view.
    EXPECT_EQ(Utils::CreateArcDimensionForLinear(m_pUiView, &m_line, {0.6, 0.8, 0.0}), nullptr);
    m_pUiView->SetModelViewAvailable(true);
    EXPECT_EQ(Warnings(), Messages({L"pUiView为空", L"pDriveObject为空", L"lineDir为空", L"lineDir为空",
                                    L"pModelView为空"}));
}

// The same segment is drawn both ways to show that the angle does not depend on the drawing
// direction. Its target stays at (300, 400), which is parameter 1 when drawn from the origin and
// parameter 0 when reversed.
TEST_F(LinearSelfDimensionTest, AFreeSlantedElementGetsItsLengthAndItsAngleFromTheSideItPointsTo) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "drawn from (300, 400)" : "drawn from the origin");
        const drav::Vector2d start = reversed ? drav::Vector2d(300.0, 400.0) : drav::Vector2d();
        const drav::Vector2d end = reversed ? drav::Vector2d() : drav::Vector2d(300.0, 400.0);
        qv::Wall* pWall = m_scene.AddWall(start, end);
        qv::TemporaryDimensionDriveObject wall(pWall);
        ASSERT_TRUE(SelectLine(wall));

        const auto lengths = Listed<qv::TemporaryLengthDimension>(wall);
        const auto angles = Listed<qv::TemporaryArcDimension>(wall);
        ASSERT_EQ(lengths.size(), 1u);
        ASSERT_EQ(angles.size(), 1u);
        // The length follows the element's own parameters, with its target at the end and its
        // other reference at the start, so these two checks are the same for both drawing
        // directions.
        EXPECT_TRUE(IsPositioningReference(lengths[0]->GetTargetRef(), Direction::Tangent, 1.0));
        EXPECT_TRUE(IsPositioningReference(lengths[0]->GetOtherRef(), Direction::Tangent, 0.0));
        EXPECT_EQ(lengths[0]->GetTargetElementId(), IdOf(pWall));
        EXPECT_EQ(lengths[0]->GetDrivedType(), qv::TemporaryDimensionDrivedType::Self);
        EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), 500.0);

        // Reversing the line swaps left and right, so the choice of normal has to swap too: the
        // left normal of (0.6, 0.8) and the right normal of (-0.6, -0.8) are the same vector. The
        // angle thus keeps to one side of the wall.
        EXPECT_TRUE(IsPositioningReference(angles[0]->GetTargetRef(),
                                           reversed ? Direction::RightNormal : Direction::LeftNormal,
                                           reversed ? 0.0 : 1.0));
        // The X axis is no part of the wall, so it is held as a constant direction attached at the
        // middle of the curve, parameter 0.5.
        EXPECT_TRUE(IsPositioningReference(angles[0]->GetOtherRef(), Direction::ConstantDirection, 0.5));
        EXPECT_TRUE(qvtest::SamePoint(
            drav::QueryAs<qv::TemporaryDimensionPositioningReference>(angles[0]->GetOtherRef())
                ->GetConstReferenceDirection(),
            Vector3d::UnitX()));
        EXPECT_EQ(angles[0]->GetTargetElementId(), IdOf(pWall));
        // Unlike the length, which is driven as Self, the angle is measured against something
        // outside the wall and is driven as Reference.
        EXPECT_EQ(angles[0]->GetDrivedType(), qv::TemporaryDimensionDrivedType::Reference);
    }
    EXPECT_EQ(Warnings(), Messages());
}

// The join at (3000, 4000) replaces the view's X axis as the side to measure from. The neighbour
// runs from there to (8000, 4000), so its direction away from the join is (1, 0, 0).
TEST_F(LinearSelfDimensionTest, AnElementJoinedAtOneEndGetsItsAngleToTheJoinedElement) {
    qv::Wall* pWall = m_scene.AddWall({0.0, 0.0}, {3000.0, 4000.0});
    qv::Wall* pNext = m_scene.AddWall({3000.0, 4000.0}, {8000.0, 4000.0});
    ASSERT_NE(m_scene.Join(pWall, drav::JoinPosition::End, pNext, drav::JoinPosition::Start), nullptr);
    qv::TemporaryDimensionDriveObject wall(pWall);
    ASSERT_TRUE(SelectLine(wall));

    const auto angles = Listed<qv::TemporaryArcDimension>(wall);
    ASSERT_EQ(Listed<qv::TemporaryLengthDimension>(wall).size(), 1u);
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_TRUE(IsPositioningReference(angles[0]->GetTargetRef(), Direction::RightNormal, 0.5));
    // The constant direction is attached at parameter 1, the joined end, and the target moves to
    // the middle. For a free wall the middle holds the constant direction instead.
    EXPECT_TRUE(IsPositioningReference(angles[0]->GetOtherRef(), Direction::ConstantDirection, 1.0));
    // The joined wall's direction away from the join.
    EXPECT_TRUE(
        qvtest::SamePoint(drav::QueryAs<qv::TemporaryDimensionPositioningReference>(angles[0]->GetOtherRef())
                              ->GetConstReferenceDirection(),
                          Vector3d::UnitX()));
    EXPECT_EQ(Warnings(), Messages());
}

// An arc neighbour gives no angle, and the creator does not fall back to the X axis although the
// wall is slanted. The length remains, with its text on the Default side.
TEST_F(LinearSelfDimensionTest, AnElementJoinedToAnArcGetsOnlyItsLength) {
    qv::Wall* pWall = m_scene.AddWall({0.0, 0.0}, {3000.0, 4000.0});
    qv::Wall* pArc = m_scene.AddArcWall({0.0, 0.0}, {-4000.0, 0.0}, {-2000.0, 2000.0});
    ASSERT_NE(m_scene.Join(pWall, drav::JoinPosition::Start, pArc, drav::JoinPosition::Start), nullptr);
    qv::TemporaryDimensionDriveObject wall(pWall);
    ASSERT_TRUE(SelectLine(wall));

    const auto lengths = Listed<qv::TemporaryLengthDimension>(wall);
    ASSERT_EQ(wall.GetTemporaryDimensionCount(), 1);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_EQ(lengths[0]->GetTextSideType(), TemporaryLengthDimensionTextSideType::Default);
}

// With a neighbour at each end, both the length and the angle are left out. The call still
// succeeds without a warning, so an empty list is a normal result here.
TEST_F(LinearSelfDimensionTest, AnElementJoinedAtBothEndsGetsNothing) {
    qv::Wall* pWall = m_scene.AddWall({0.0, 0.0}, {3000.0, 4000.0});
    qv::Wall* pBefore = m_scene.AddWall({-5000.0, 0.0}, {0.0, 0.0});
    qv::Wall* pAfter = m_scene.AddWall({3000.0, 4000.0}, {8000.0, 4000.0});
    ASSERT_NE(m_scene.Join(pBefore, drav::JoinPosition::End, pWall, drav::JoinPosition::Start), nullptr);
    ASSERT_NE(m_scene.Join(pWall, drav::JoinPosition::End, pAfter, drav::JoinPosition::Start), nullptr);
    qv::TemporaryDimensionDriveObject wall(pWall);
    EXPECT_TRUE(SelectLine(wall));
    EXPECT_TRUE(wall.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages());
}

// Only the angle remains for a grid line, so one along a view axis, such as the second running
// along Y, ends up with no dimension at all.
TEST_F(LinearSelfDimensionTest, AGridLineGetsNoLength) {
    qv::GridNew* pSlanted = m_scene.AddGrid({0.0, 0.0}, {3000.0, 4000.0});
    qv::TemporaryDimensionDriveObject slanted(pSlanted);
    ASSERT_TRUE(SelectLine(slanted));
    ASSERT_EQ(slanted.GetTemporaryDimensionCount(), 1);
    EXPECT_EQ(Listed<qv::TemporaryArcDimension>(slanted).size(), 1u);

    qv::GridNew* pStraight = m_scene.AddGrid({0.0, -1000.0}, {0.0, 1000.0});
    qv::TemporaryDimensionDriveObject straight(pStraight);
    EXPECT_TRUE(SelectLine(straight));
    EXPECT_TRUE(straight.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages());
}

// The wall is drawn from (2000, 0) to the origin, against X, so its text side is NormalSide, the
// same as for a proxy drawn against X.
TEST_F(LinearSelfDimensionTest, AnElementAlongTheXAxisGetsOnlyItsLength) {
    qv::Wall* pWall = m_scene.AddWall({2000.0, 0.0}, {0.0, 0.0});
    qv::TemporaryDimensionDriveObject wall(pWall);
    ASSERT_TRUE(SelectLine(wall));
    const auto lengths = Listed<qv::TemporaryLengthDimension>(wall);
    ASSERT_EQ(wall.GetTemporaryDimensionCount(), 1);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_EQ(lengths[0]->GetTextSideType(), TemporaryLengthDimensionTextSideType::NormalSide);
}

// Self dimensions of arcs: the arc creator's.
class ArcSelfDimensionTest : public qvtest::CreatorScene {
protected:
    // Takes the interface, so proxies and wrapped elements both fit. It uses the arc creator
    // whatever the object's type is, which lets other kinds be passed to it on purpose.
    bool CreateSelf(qv::ITemporaryDimensionDriveObject& driveObject) {
        return CreatorFor(DriveObjectType::Arc)->CreateSelfDimension(m_pUiView, nullptr, &driveObject);
    }
    bool PlaceArc(const std::vector<Vector3d>& points) {
        // The cast holds only while the numeric value of each status equals the number of points
        // placed, three points giving SelectingThirdPoint. Renumbering the statuses would break
        // these tests.
        Place(m_arc, static_cast<DriveObjectStatus>(points.size()), points);
        return CreateSelf(m_arc);
    }

    // Its points come in the order start, end, then a point on the arc between them.
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject m_arc{WallCategory()};
};

// The points give a half circle about the origin with radius 1000. A quarter of its 180 degree
// sweep is 45 degrees from the start, which is the point (-707.1, 707.1).
TEST_F(ArcSelfDimensionTest, AnArcProxyGetsItsArcAndItsRadiusAQuarterOfTheWayFromItsStart) {
    const Vector3d start(-1000.0, 0.0, 0.0);
    const Vector3d end(1000.0, 0.0, 0.0);
    const Vector3d onArc(0.0, 1000.0, 0.0);
    ASSERT_TRUE(PlaceArc({start, end, onArc}));

    const auto arcs = Listed<qv::TemporaryArc3PtsDimension>(m_arc);
    const auto radii = Listed<qv::TemporaryRadiuDimension>(m_arc);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(radii.size(), 1u);
    EXPECT_TRUE(IsProxyReference(arcs[0]->GetRef(0), Coordinate3d(start, N), 0));
    EXPECT_TRUE(IsProxyReference(arcs[0]->GetRef(1), Coordinate3d(end, N), 1));
    EXPECT_TRUE(IsProxyReference(arcs[0]->GetRef(2), Coordinate3d(onArc, N), 2));
    const double diagonal = 1000.0 / std::sqrt(2.0);
    // The radius runs from the computed point on the arc to the centre. Neither is one of the
    // three placed points, so the indices 0 and 1 here do not mean the arc's start and end.
    EXPECT_TRUE(IsProxyReference(radii[0]->GetRef(0), Coordinate3d({-diagonal, diagonal, 0.0}, N), 0));
    EXPECT_TRUE(IsProxyReference(radii[0]->GetRef(1), Coordinate3d(Vector3d(), N), 1));
    EXPECT_DOUBLE_EQ(radii[0]->GetValue(), 1000.0);
    EXPECT_EQ(arcs[0]->GetTargetElementId(), drav::ElementId::InvalidID);
    EXPECT_EQ(radii[0]->GetTargetElementId(), drav::ElementId::InvalidID);
    EXPECT_EQ(Warnings(), Messages());
}

// The same half circle as a wall. References are now parameters on its curve, in the proxy's order
// of start, end and point on the arc: 0, 1 and 0.5, with the radius at 0.25.
TEST_F(ArcSelfDimensionTest, AnArcElementGetsItsArcAndRadiusOnItsOwnCurve) {
    qv::Wall* pWall = m_scene.AddArcWall({-1000.0, 0.0}, {1000.0, 0.0}, {0.0, 1000.0});
    qv::TemporaryDimensionDriveObject wall(pWall);
    ASSERT_EQ(wall.GetType(), DriveObjectType::Arc);
    ASSERT_TRUE(CreateSelf(wall));

    const auto arcs = Listed<qv::TemporaryArc3PtsDimension>(wall);
    const auto radii = Listed<qv::TemporaryRadiuDimension>(wall);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(radii.size(), 1u);
    EXPECT_TRUE(IsPositioningReference(arcs[0]->GetRef(0), Direction::LeftNormal, 0.0));
    EXPECT_TRUE(IsPositioningReference(arcs[0]->GetRef(1), Direction::LeftNormal, 1.0));
    EXPECT_TRUE(IsPositioningReference(arcs[0]->GetRef(2), Direction::LeftNormal, 0.5));
    EXPECT_TRUE(IsPositioningReference(radii[0]->GetRef(0), Direction::Tangent, 0.25));
    // The centre does not lie on the curve, so no parameter can name it. It is held by a direction
    // reference, and its frame has to be resolved through the model view.
    ASSERT_NE(drav::QueryAs<qv::TemporaryDimensionDirectionReference>(radii[0]->GetRef(1)), nullptr);
    EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(radii[0]->GetRef(1), m_scene.GetModelView()),
                                  Coordinate3d(Vector3d(), N)));
    EXPECT_DOUBLE_EQ(radii[0]->GetValue(), 1000.0);
    for (const qv::TemporaryDimensionBase* pDimension : wall.GetTemporaryDimensions()) {
        EXPECT_EQ(pDimension->GetTargetElementId(), IdOf(pWall));
        EXPECT_EQ(pDimension->GetDrivedType(), qv::TemporaryDimensionDrivedType::Self);
    }
    EXPECT_EQ(Warnings(), Messages());
}

// Until the third point exists there is no arc, so the result matches the linear creator's for a
// line along +X. The count of one rules out an arc or radius dimension.
TEST_F(ArcSelfDimensionTest, AnArcWithTwoPointsIsDimensionedAsItsSegment) {
    ASSERT_TRUE(PlaceArc({Vector3d(), {1000.0, 0.0, 0.0}}));
    const auto lengths = Listed<qv::TemporaryLengthDimension>(m_arc);
    ASSERT_EQ(m_arc.GetTemporaryDimensionCount(), 1);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_TRUE(
        IsProxyReference(lengths[0]->GetTargetRef(), Coordinate3d({1000.0, 0.0, 0.0}, Vector3d::UnitX()), 1));
    EXPECT_EQ(lengths[0]->GetTextSideType(), TemporaryLengthDimensionTextSideType::OppositeSide);
}

// Start and end are the same point, so no arc is dimensioned. This ends as a silent success, in
// contrast to three separate points on one line.
TEST_F(ArcSelfDimensionTest, CoincidentEndsGiveNothing) {
    EXPECT_TRUE(PlaceArc({Vector3d(), Vector3d(), {0.0, 1000.0, 0.0}}));
    EXPECT_TRUE(m_arc.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages());
}

// No circle passes through three points on a line, so the radius cannot be made, but the arc
// dimension is already listed and stays there. False from this creator therefore does not mean an
// empty list.
TEST_F(ArcSelfDimensionTest, PointsOnALineKeepTheArcDimensionAndFail) {
    EXPECT_FALSE(PlaceArc({Vector3d(), {2000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}}));
    EXPECT_EQ(m_arc.GetTemporaryDimensionCount(), 1);
    EXPECT_EQ(Listed<qv::TemporaryArc3PtsDimension>(m_arc).size(), 1u);
    EXPECT_EQ(Warnings(), Messages({L"生成圆弧失败"}));
}

TEST_F(ArcSelfDimensionTest, OtherKindsAndOtherPointCountsGetNothing) {
    qv::TemporaryDimensionLinearProxyDriveObject line(WallCategory());
    Place(line, DriveObjectStatus::SelectingSecondPoint, {Vector3d(), {1000.0, 0.0, 0.0}});
    EXPECT_TRUE(CreateSelf(line));
    qv::TemporaryDimensionPointProxyDriveObject point(drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    Place(point, DriveObjectStatus::SelectingFirstPoint, {Vector3d()});
    EXPECT_TRUE(CreateSelf(point));
    // Checked before the arc with one point is placed, to show that a line and a point are passed
    // over silently and that the later warning belongs to the arc alone.
    EXPECT_EQ(Warnings(), Messages());

    // One point is too few even for a segment. The creator warns of an abnormal state but still
    // reports success.
    EXPECT_TRUE(PlaceArc({Vector3d()}));
    EXPECT_TRUE(line.GetTemporaryDimensions().empty());
    EXPECT_TRUE(point.GetTemporaryDimensions().empty());
    EXPECT_TRUE(m_arc.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages({L"异常状态"}));
}

// Both objects meet the same missing model view and warn once each, yet only the proxy's failure
// reaches the caller. For a wrapped element, the return value cannot tell whether dimensions were
// made.
TEST_F(ArcSelfDimensionTest, AnElementWhoseArcFailsStillSucceedsAndAProxyDoesNot) {
    qv::TemporaryDimensionDriveObject wall(m_scene.AddArcWall({-1000.0, 0.0}, {1000.0, 0.0}, {0.0, 1000.0}));
    Place(m_arc, DriveObjectStatus::SelectingThirdPoint,
          {Vector3d(), {1000.0, 0.0, 0.0}, {500.0, 300.0, 0.0}});
    m_pUiView->SetModelViewAvailable(false);
    EXPECT_TRUE(CreateSelf(wall));
    EXPECT_FALSE(CreateSelf(m_arc));
    m_pUiView->SetModelViewAvailable(true);
    EXPECT_TRUE(wall.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages({L"pModelView为空", L"pModelView为空"}));
}

}  // namespace
