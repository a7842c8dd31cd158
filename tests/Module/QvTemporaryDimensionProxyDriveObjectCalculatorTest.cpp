/*
 * Tests the calculators that turn a value typed into a temporary dimension into a new place for a
 * point of a proxy drive object. A test places a proxy at the status that belongs to its number of
 * points, hangs a dimension on it, records the typed value and then calls a static Calculate. The
 * outcome is read from the proxy's points, the frames and readings of its dimensions, the debug
 * warnings and the posted notifications. Placing comes before the dimension, because helpers such
 * as the grid one take their anchor from the proxy's current point. Warnings and notifications
 * gather in shared managers, so tests that expect some clear them between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "DevService/NotificationUtils.h"
#include "DevService/TranslatorManager.h"
#include "Geometry/IArc3d.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionProxyDriveObjectCalculator.h"
#include "QvTemporaryDimensionProxyTestScene.h"
#include "ReferenceMatchers.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"

namespace {

using drav::Vector3d;
using qv::DriveObjectStatus;
using qv::ITemporaryDimensionProxyDriveObject;
using qvtest::SamePoint;
using qvtest::SamePoints;
using qvtest::Warnings;

const double SQRT3 = std::sqrt(3.0);
const drav::UniIdentity& WALL = drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
const drav::UniIdentity& DOOR = drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR;

// Adds to the scene the steps these tests share: recording a typed value without running a
// calculator, and makers of dimensions. The makers with Dimension in their name wrap inherited
// ones so that they share one signature returning the base pointer; a member pointer to a function
// with another return type would not fit the same table column.
class ProxyCalculatorTest : public qvtest::ProxyScene {
protected:
    // Records the typed value for the dimension, as the proxy's Update does before it runs a calculator.
    void Type(ITemporaryDimensionProxyDriveObject& proxy, const qv::TemporaryDimensionBase* dimension,
              double value) {
        // A failed ASSERT leaves just this helper, not the test that called it. The calling test
        // then goes on with no value recorded, so its later failures may be mere consequences of
        // this one.
        ASSERT_NE(dimension, nullptr);
        // The qualified name switches off virtual dispatch, so the base class's Update runs even
        // if the proxy overrides it. Called plainly, the override could run a calculator here and
        // move the point before the test calls Calculate itself.
        ASSERT_TRUE(
            proxy.ITemporaryDimensionDriveObject::Update(m_pView, dimension->GetDimensionId(), value));
    }
    // The proxy's dimensions as one kind of maker, for tables of them.
    qv::TemporaryDimensionBase* AddSelfLengthDimension(ITemporaryDimensionProxyDriveObject& proxy) {
        return AddSelfLength(proxy);
    }
    qv::TemporaryDimensionBase* AddAngleDimension(ITemporaryDimensionProxyDriveObject& proxy) {
        return AddAngle(proxy);
    }
    qv::TemporaryDimensionBase* AddRadiusDimension(ITemporaryDimensionProxyDriveObject& proxy) {
        return AddRadius(proxy);
    }
    qv::TemporaryDimensionBase* AddArc3PtsDimension(ITemporaryDimensionProxyDriveObject& proxy) {
        return AddArc3Pts(proxy);
    }
    // A reference dimension from point 0 to a fixed reference whose origin lies near the end of the numbers.
    qv::TemporaryDimensionBase* AddLengthFromFarOut(ITemporaryDimensionProxyDriveObject& proxy) {
        // Point 0 lies below the reference, so a negative length carries it across to the far
        // side: -1e308 asks for x = 1e308 + 1e308 = 2e308, above the largest double of about
        // 1.8e308. A positive 1e308 would end at 0 and prove nothing.
        return AddLength(proxy, ProxyRef(Vector3d::Zero(), Vector3d::UnitX(), 0),
                         FixedRef({1e308, 0.0, 0.0}, Vector3d::UnitX()));
    }
    // A reference dimension from point 0 of the proxy to a grid line along the Y axis at x = 0 (its normal
    // (-1, 0, 0)), the target's normal along X.
    qv::TemporaryLengthDimension* AddToGrid(ITemporaryDimensionProxyDriveObject& proxy) {
        // The grid's left normal points along -X while the target's normal points along +X. The
        // two ends thus disagree in direction, which lets a test see whose normal survives an
        // update.
        const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});
        return AddLength(proxy, ProxyRef(proxy.GetReferencePoint(0), Vector3d::UnitX(), 0),
                         qv::TemporaryDimensionPositioningReference::Create(
                             grid, qv::PositioningReferenceDirectionType::LeftNormal, 0.5));
    }
};

// --- Point calculator ---------------------------------------------------------------------------------

TEST_F(ProxyCalculatorTest, PointCalculatorMovesPointZeroSoThatTheReferenceDimensionReadsTheLength) {
    struct Case {
        const char* name;
        Vector3d point;
        double value;
        Vector3d expected;
        double reading;
    };
    // The point moves along the normal, so y stays 2000, and the typed value is multiplied by the
    // side on which the point lies. From x = -3000 the side is -1, so 1200 gives -1200; from x =
    // 3000 the side is +1, so -1200 gives -1200 as well.
    const Case cases[] = {
        {"nearer", {3000.0, 2000.0, 0.0}, 1200.0, {1200.0, 2000.0, 0.0}, 1200.0},
        {"farther", {300.0, 2000.0, 0.0}, 4500.0, {4500.0, 2000.0, 0.0}, 4500.0},
        {"on the other side the side is kept",
         {-3000.0, 2000.0, 0.0},
         1200.0,
         {-1200.0, 2000.0, 0.0},
         1200.0},
        {"zero puts it on the grid", {3000.0, 2000.0, 0.0}, 0.0, {0.0, 2000.0, 0.0}, 0.0},
        {"a negative length crosses the grid",
         {3000.0, 2000.0, 0.0},
         -1200.0,
         {-1200.0, 2000.0, 0.0},
         1200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TemporaryDimensionPointProxyDriveObject proxy(DOOR);
        Place(proxy, DriveObjectStatus::SelectingFirstPoint, {c.point});
        // The anchor is read from point 0 at this moment, so the proxy must have been placed
        // already.
        qv::TemporaryLengthDimension* dimension = AddToGrid(proxy);
        Type(proxy, dimension, c.value);

        EXPECT_TRUE(qv::ProxyDriveObjectPointCalculator::Calculate(m_pView, &proxy));
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {c.expected}));
        const drav::Coordinate3d target = qvtest::FrameOf(dimension->GetTargetRef(), nullptr);
        EXPECT_TRUE(SamePoint(target.GetOrigin(), c.expected));
        // The target keeps its own normal: had the update copied the grid's, this would read -X.
        EXPECT_TRUE(SamePoint(target.GetZ(), Vector3d::UnitX()));
        // The reading is a distance without sign: after typing -1200 the point lies at x = -1200
        // and the dimension shows 1200. Typing the shown value back would therefore keep the new
        // side.
        EXPECT_NEAR(dimension->GetValue(), c.reading, 1e-6);
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(ProxyCalculatorTest, PointCalculatorPutsBothProxyEndsOfEveryLengthDimensionOnPointZero) {
    qv::TemporaryDimensionLinearProxyDriveObject proxy(WALL);
    Place(proxy, DriveObjectStatus::SelectingFirstPoint, {{3000.0, 2000.0, 0.0}});
    qv::TemporaryLengthDimension* edited = AddToGrid(proxy);
    // Both ends belong to the proxy but start at (5, 6) and (7, 8), away from point 0, so that
    // being pulled onto it shows. This dimension is not the edited one.
    qv::TemporaryLengthDimension* other =
        AddLength(proxy, ProxyRef({5.0, 6.0, 0.0}, Vector3d::UnitY(), 0), ProxyRef({7.0, 8.0, 0.0}, -N, 0));
    Type(proxy, edited, 1000.0);

    EXPECT_TRUE(qv::ProxyDriveObjectPointCalculator::Calculate(m_pView, &proxy));
    const Vector3d moved(1000.0, 2000.0, 0.0);
    // The update covers length dimensions besides the edited one and replaces just the origins.
    // Each end keeps the normal it was made with, here Y for the target and -N for the other end.
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(other->GetTargetRef(), nullptr).GetOrigin(), moved));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(other->GetTargetRef(), nullptr).GetZ(), Vector3d::UnitY()));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(other->GetOtherRef(), nullptr).GetOrigin(), moved));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(other->GetOtherRef(), nullptr).GetZ(), -N));
}

TEST_F(ProxyCalculatorTest, PointCalculatorOnAHostAnchorsTheObjectByItsInsertType) {
    using Insert = qv::OnHostObjectInsertType;
    // The computed place is x = 1200; the object is 900 wide.
    struct Case {
        const char* name;
        bool useTargetPoint;
        Insert insertType;
        Vector3d objectDir;
        double expectedX;
    };
    // Half the width is 450, so the results are 1200 + 450 = 1650, 1200 or 1200 - 450 = 750. With
    // the target point in use, the insert type picks among them. Without it, the dimension
    // measures to the near edge, so the middle of the object lies at 1650 whatever the insert type
    // or the object's direction.
    const Case cases[] = {
        {"target point, start: half a width beyond", true, Insert::Start, Vector3d::UnitX(), 1650.0},
        {"target point, centre: on it", true, Insert::Center, Vector3d::UnitX(), 1200.0},
        {"target point, end: half a width before", true, Insert::End, Vector3d::UnitX(), 750.0},
        {"no target point, start: the near edge on it", false, Insert::Start, Vector3d::UnitX(), 1650.0},
        {"no target point, centre: the near edge on it", false, Insert::Center, Vector3d::UnitX(), 1650.0},
        {"no target point, end: the near edge on it", false, Insert::End, Vector3d::UnitX(), 1650.0},
        {"no target point, reversed direction: still away from the grid", false, Insert::Center,
         -Vector3d::UnitX(), 1650.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TemporaryDimensionPointProxyDriveObject proxy(DOOR);
        proxy.SetIsOnHost(true);
        proxy.SetWidth(900.0);
        proxy.SetObjectDir(c.objectDir);
        proxy.SetOnHostObjectInsertType(c.insertType);
        proxy.SetIsUseTargetPointToCreateDimension(c.useTargetPoint);
        Place(proxy, DriveObjectStatus::SelectingFirstPoint, {{3000.0, 2000.0, 0.0}});
        // The typed 1200 puts the computed place at x = 1200, since the grid stands at x = 0 and
        // the point lies on its positive side. The shift by half a width comes on top of that.
        Type(proxy, AddToGrid(proxy), 1200.0);

        EXPECT_TRUE(qv::ProxyDriveObjectPointCalculator::Calculate(m_pView, &proxy));
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {{c.expectedX, 2000.0, 0.0}}));
    }
}

TEST_F(ProxyCalculatorTest, PointCalculatorOnAHostRefusesAnUnknownInsertTypeAndANonPointProxy) {
    qv::TemporaryDimensionPointProxyDriveObject point(DOOR);
    point.SetIsOnHost(true);
    // The value 3 lies outside the insert types the calculator handles. It must be refused with a
    // warning that names an unknown insert type, not treated as one of the known ones.
    point.SetOnHostObjectInsertType(static_cast<qv::OnHostObjectInsertType>(3));
    Place(point, DriveObjectStatus::SelectingFirstPoint, {{3000.0, 2000.0, 0.0}});
    Type(point, AddToGrid(point), 1200.0);
    EXPECT_FALSE(qv::ProxyDriveObjectPointCalculator::Calculate(m_pView, &point));
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"未知的插入类型"});
    // The refusal comes before the point is written, so a caller finds the proxy as it was.
    EXPECT_TRUE(SamePoints(PointsOf(point), {{3000.0, 2000.0, 0.0}}));

    // The next expectation compares the whole list of warnings, so the first half's warning must
    // go.
    drav::DebugMessageMgr::ClearWarnings();
    qv::TemporaryDimensionLinearProxyDriveObject line(WALL);
    // A line can be marked as being on a host too, but the host branch needs a point proxy. The
    // expected warning says that pPointProxyDriveObj is null, and the line's point stays put.
    line.SetIsOnHost(true);
    Place(line, DriveObjectStatus::SelectingFirstPoint, {{3000.0, 2000.0, 0.0}});
    Type(line, AddToGrid(line), 1200.0);
    EXPECT_FALSE(qv::ProxyDriveObjectPointCalculator::Calculate(m_pView, &line));
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"pPointProxyDriveObj为空"});
    EXPECT_TRUE(SamePoints(PointsOf(line), {{3000.0, 2000.0, 0.0}}));
}

// --- Linear calculator --------------------------------------------------------------------------------

TEST_F(ProxyCalculatorTest, LinearCalculatorTurnsTheLineToTheTypedAngleKeepingItsLength) {
    // A line of length 500 from (1000, 1000).
    struct Case {
        double degrees;
        Vector3d expected;
    };
    // The angle counts from the X axis around the first point, and the old length is sqrt(300² +
    // 400²) = 500. For 30 degrees the end lies at 1000 + 500 · cos 30° = 1000 + 250 · √3 and 1000
    // + 500 · sin 30° = 1250.
    const Case cases[] = {
        {0.0, {1500.0, 1000.0, 0.0}},
        {90.0, {1000.0, 1500.0, 0.0}},
        {30.0, {1000.0 + 250.0 * SQRT3, 1250.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        qv::TemporaryDimensionLinearProxyDriveObject proxy(WALL);
        Place(proxy, DriveObjectStatus::SelectingSecondPoint, {{1000.0, 1000.0, 0.0}, {1300.0, 1400.0, 0.0}});
        // The length dimension is not edited here. It is present to show that turning the line
        // also brings the other dimension up to date.
        qv::TemporaryLengthDimension* length = AddSelfLength(proxy);
        qv::TemporaryArcDimension* angle = AddAngle(proxy);
        Type(proxy, angle, c.degrees);

        EXPECT_TRUE(qv::ProxyDriveObjectLinearCalculator::Calculate(m_pView, &proxy));
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {{1000.0, 1000.0, 0.0}, c.expected}));
        EXPECT_NEAR(angle->GetValue(), c.degrees, 1e-9);
        // A length still reading 500 proves two things: the turn kept the line's length, and both
        // ends of this dimension follow the line. An end left on the old direction would make it
        // read something else.
        EXPECT_NEAR(length->GetValue(), 500.0, 1e-9);
        const Vector3d line = (c.expected - Vector3d(1000.0, 1000.0, 0.0)) / 500.0;
        EXPECT_TRUE(SamePoint(qvtest::FrameOf(length->GetOtherRef(), nullptr).GetZ(), line));
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(ProxyCalculatorTest, LinearCalculatorStretchesTheLineToTheTypedLengthKeepingItsDirection) {
    struct Case {
        double length;
        Vector3d expected;
    };
    // The old direction is (0.6, 0.8), so 2000 gives (1000 + 1200, 1000 + 1600) and 100 gives
    // (1000 + 60, 1000 + 80). A length of 0 puts both points in one place and still succeeds,
    // although such a line has no direction of its own.
    const Case cases[] = {
        {2000.0, {2200.0, 2600.0, 0.0}},
        {100.0, {1060.0, 1080.0, 0.0}},
        {0.0, {1000.0, 1000.0, 0.0}},  // onto the other reference's origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        qv::TemporaryDimensionLinearProxyDriveObject proxy(WALL);
        Place(proxy, DriveObjectStatus::SelectingSecondPoint, {{1000.0, 1000.0, 0.0}, {1300.0, 1400.0, 0.0}});
        qv::TemporaryLengthDimension* length = AddSelfLength(proxy);
        Type(proxy, length, c.length);

        EXPECT_TRUE(qv::ProxyDriveObjectLinearCalculator::Calculate(m_pView, &proxy));
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {{1000.0, 1000.0, 0.0}, c.expected}));
        EXPECT_TRUE(SamePoint(qvtest::FrameOf(length->GetTargetRef(), nullptr).GetOrigin(), c.expected));
    }
}

TEST_F(ProxyCalculatorTest, LinearCalculatorReanchorsTheAngleAndLengthDimensionsInTheWorkPlane) {
    // The second point lies above the work plane: the dimensions take the line as the plan view sees it.
    qv::TemporaryDimensionLinearProxyDriveObject proxy(WALL);
    Place(proxy, DriveObjectStatus::SelectingSecondPoint, {{0.0, 0.0, 0.0}, {300.0, 400.0, 0.0}});
    qv::TemporaryLengthDimension* length = AddSelfLength(proxy);
    qv::TemporaryArcDimension* angle = AddAngle(proxy);
    // The point is lifted after the dimensions were made, so they still describe the flat line
    // until UpdateDimensions runs. No value is typed: updating works from the points alone.
    proxy.SetReferencePoint(1, {300.0, 400.0, 700.0});

    EXPECT_TRUE(qv::ProxyDriveObjectLinearCalculator::UpdateDimensions(m_pView, &proxy));
    // The height is dropped before normalising: (300, 400, 0) / 500. With the height kept, the
    // direction would be about (0.35, 0.47, 0.81) and the dimensions would tilt out of the work
    // plane. The target's origin, in contrast, stays on the real point at z = 700.
    const Vector3d line(0.6, 0.8, 0.0);
    EXPECT_TRUE(
        SamePoint(qvtest::FrameOf(length->GetTargetRef(), nullptr).GetOrigin(), {300.0, 400.0, 700.0}));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(length->GetTargetRef(), nullptr).GetZ(), line));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(length->GetOtherRef(), nullptr).GetZ(), line));
    // The angle's target frame follows the line, while its other frame stays on the X axis at the
    // first point. The angle between the two X axes is what the user types.
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(angle->GetTargetRef(), nullptr).GetX(), line));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(angle->GetTargetRef(), nullptr).GetY(), -N));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(angle->GetOtherRef(), nullptr).GetOrigin(), Vector3d::Zero()));
    EXPECT_TRUE(SamePoint(qvtest::FrameOf(angle->GetOtherRef(), nullptr).GetX(), Vector3d::UnitX()));
}

TEST_F(ProxyCalculatorTest, LinearCalculatorFailsAfterMovingThePointWhenADimensionCannotBeReanchored) {
    struct Case {
        const char* name;
        int targetIndex;
        bool workPlane;
        std::vector<std::wstring> warnings;
    };
    // Index 2 names no point, since a line has just 0 and 1. Each failure leaves two warnings, the
    // cause first and then the outer step, which reports that updating the length dimension
    // failed.
    const std::vector<Case> cases = {
        {"a proxy reference of no line point", 2, true, {L"targetIndex无效", L"更新长度标注失败"}},
        {"a view without work plane", 1, false, {L"opPlane为空", L"更新长度标注失败"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TemporaryDimensionLinearProxyDriveObject proxy(WALL);
        Place(proxy, DriveObjectStatus::SelectingSecondPoint, {{0.0, 0.0, 0.0}, {300.0, 400.0, 0.0}});
        const Vector3d line(0.6, 0.8, 0.0);
        qv::TemporaryLengthDimension* length = AddLength(
            proxy, ProxyRef({300.0, 400.0, 0.0}, line, c.targetIndex), ProxyRef(Vector3d::Zero(), line, 0));
        Type(proxy, length, 1000.0);
        // The plane is taken away after the dimension has been made and its value recorded, so
        // that Calculate is the step that meets the missing plane.
        m_pView->SetWorkPlaneAvailable(c.workPlane);

        EXPECT_FALSE(qv::ProxyDriveObjectLinearCalculator::Calculate(m_pView, &proxy));
        EXPECT_EQ(Warnings(), c.warnings);
        // The point has already moved to 1000 · (0.6, 0.8) = (600, 800) when the dimension update
        // fails, and it is not moved back. A false result from this calculator therefore does not
        // mean that the points are unchanged.
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {Vector3d::Zero(), {600.0, 800.0, 0.0}}));
        // The view is shared by the passes of the loop. Left without a work plane, it would also
        // affect the setup of a case added after this one.
        m_pView->SetWorkPlaneAvailable(true);
        drav::DebugMessageMgr::ClearWarnings();
    }
}

TEST_F(ProxyCalculatorTest, PointAndLinearCalculatorsMoveNothingForADimensionOfAnotherKind) {
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(WALL);
    Place(proxy, DriveObjectStatus::SelectingFirstPoint, {{3000.0, 2000.0, 0.0}});
    // A dimension through three points is neither a length nor an angle, so the point and the
    // linear calculators have no rule for it. Such a value counts as handled: they return true,
    // warn of nothing and leave the points alone.
    qv::TemporaryArc3PtsDimension* arc = qv::TemporaryArc3PtsDimension::Create(
        m_pView, FixedRef({-1000.0, 0.0, 0.0}, N), FixedRef({1000.0, 0.0, 0.0}, N),
        FixedRef({0.0, 1000.0, 0.0}, N));
    proxy.AddTemporaryDimension(arc);
    Type(proxy, arc, 1200.0);
    EXPECT_TRUE(qv::ProxyDriveObjectPointCalculator::Calculate(m_pView, &proxy));
    EXPECT_TRUE(SamePoints(PointsOf(proxy), {{3000.0, 2000.0, 0.0}}));

    // The same proxy goes on with two points, now in the status that the linear calculator
    // accepts, with the same dimension as the edited one.
    Place(proxy, DriveObjectStatus::SelectingSecondPoint, {{3000.0, 2000.0, 0.0}, {4000.0, 2000.0, 0.0}});
    Type(proxy, arc, 1200.0);
    EXPECT_TRUE(qv::ProxyDriveObjectLinearCalculator::Calculate(m_pView, &proxy));
    EXPECT_TRUE(SamePoints(PointsOf(proxy), {{3000.0, 2000.0, 0.0}, {4000.0, 2000.0, 0.0}}));
    EXPECT_TRUE(Warnings().empty());
}

// --- Arc by three points --------------------------------------------------------------------------------

TEST_F(ProxyCalculatorTest, ArcBy3PtsCalculatorMovesThePointOnTheArcSoThatTheArcTakesTheRadius) {
    // Chord from (-1000, 0) to (1000, 0): half the chord is 1000. For a radius of 1250 the centre lies 750
    // from the chord, so the arc's middle lies 1250 - 750 = 500 (shorter arc) or 1250 + 750 = 2000 (longer)
    // from the chord's middle, on the side of the old point.
    struct Case {
        const char* name;
        Vector3d onArc;
        double radius;
        Vector3d expected;
    };
    // The centre's distance follows from 1250² - 1000² = 750². Whether it is subtracted or added
    // depends on the old point's height over the chord: 200 is below 1000 and gives 500, while
    // 1000 and 1500 give 2000. The sign of y picks the side. For a radius of 1000 the distance is
    // 0, so both arcs become the same half circle.
    const Case cases[] = {
        {"shorter arc", {0.0, 200.0, 0.0}, 1250.0, {0.0, 500.0, 0.0}},
        {"longer arc", {0.0, 1500.0, 0.0}, 1250.0, {0.0, 2000.0, 0.0}},
        {"old point at half the chord counts as the longer arc",
         {0.0, 1000.0, 0.0},
         1250.0,
         {0.0, 2000.0, 0.0}},
        {"shorter arc on the other side", {0.0, -200.0, 0.0}, 1250.0, {0.0, -500.0, 0.0}},
        {"longer arc on the other side", {0.0, -1500.0, 0.0}, 1250.0, {0.0, -2000.0, 0.0}},
        {"half the chord: a half circle", {0.0, 200.0, 0.0}, 1000.0, {0.0, 1000.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(WALL);
        Place(proxy, DriveObjectStatus::SelectingThirdPoint,
              {{-1000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}, c.onArc});
        Type(proxy, AddRadius(proxy), c.radius);

        EXPECT_TRUE(qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate(m_pView, &proxy));
        const std::vector<Vector3d> points = PointsOf(proxy);
        EXPECT_TRUE(SamePoints(points, {{-1000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}, c.expected}));
        // An arc built afresh through the three points checks the result independently of the
        // expected table. For the middle at height 500 the radius is (1000² + 500²) / (2 · 500) =
        // 1250.
        const drav::OwnerPtr<drav::IArc3d> arc = drav::IArc3d::Create(points[0], points[1], points[2]);
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->GetRadius(), c.radius, 1e-6);
        EXPECT_TRUE(drav::NotificationUtils::GetPostedNotifications().empty());
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(ProxyCalculatorTest, ArcBy3PtsCalculatorRefusesARadiusBelowHalfTheChordBeyondTheTolerance) {
    // Chord 10, so half the chord is 5; the length tolerance is 1e-4.
    struct Case {
        const char* name;
        double radius;
        bool refused;
        Vector3d expected;
    };
    // The limit is 5 - 1e-4 = 4.9999, so 4.9998 is refused and 4.99995 is accepted. For the
    // accepted one, radius² - 5² is slightly negative and its root would be no number. The centre
    // therefore has to count as lying on the chord, which puts the arc's middle at the radius
    // itself.
    const Case cases[] = {
        {"well below", 4.0, true, {0.0, 3.0, 0.0}},
        {"negative", -1.0, true, {0.0, 3.0, 0.0}},
        {"below by more than the tolerance", 5.0 - 2e-4, true, {0.0, 3.0, 0.0}},
        {"below within the tolerance: a half circle of that radius",
         5.0 - 0.5e-4,
         false,
         {0.0, 5.0 - 0.5e-4, 0.0}},
        {"exactly half the chord: a half circle", 5.0, false, {0.0, 5.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Posted notifications outlast a pass, and the count below is meant for this pass alone.
        drav::NotificationUtils::ClearPostedNotifications();
        qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(WALL);
        Place(proxy, DriveObjectStatus::SelectingThirdPoint,
              {{-5.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, {0.0, 3.0, 0.0}});
        Type(proxy, AddRadius(proxy), c.radius);

        EXPECT_EQ(qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate(m_pView, &proxy), !c.refused);
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {{-5.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, c.expected}));
        // A radius that is too small is the user's mistake, so it is told through a notification
        // and leaves no debug warning. An accepted radius posts nothing.
        EXPECT_EQ(drav::NotificationUtils::GetPostedNotifications().size(), c.refused ? 1U : 0U);
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(ProxyCalculatorTest, ATooSmallRadiusIsToldToTheUserTranslatedAsAWarningNotification) {
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(WALL);
    Place(proxy, DriveObjectStatus::SelectingThirdPoint,
          {{-5.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, {0.0, 3.0, 0.0}});
    Type(proxy, AddRadius(proxy), 4.0);

    EXPECT_FALSE(qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate(m_pView, &proxy));
    ASSERT_EQ(drav::NotificationUtils::GetPostedNotifications().size(), 1U);
    const drav::PostedNotification& posted = drav::NotificationUtils::GetPostedNotifications()[0];
    EXPECT_EQ(static_cast<int>(posted.type), 2);
    // The text says that the radius is too small and gives half the chord as the reference
    // minimum, written with two decimals.
    EXPECT_EQ(posted.text, L"输入的半径值太小，参考最小值为5.00");
    EXPECT_TRUE(posted.details.empty());
    EXPECT_EQ(drav::TranslatorManager::Get()->GetRequestedDomains(),
              std::vector<std::wstring>{L"QvTemporaryDimensionInteraction"});

    drav::NotificationUtils::ClearPostedNotifications();
    // The key already contains 5.00, so the number goes into the text before the translation is
    // looked up. An entry for this text does not match a chord with another minimum.
    drav::TranslatorManager::Get()->AddTranslation(L"QvTemporaryDimensionInteraction",
                                                   L"输入的半径值太小，参考最小值为5.00",
                                                   L"The radius is too small; the minimum is 5.00");
    // Nothing has to be placed or typed again: the refused call left the points and the recorded
    // 4.0 in place, so the same refusal happens once more, this time with a translation at hand.
    EXPECT_FALSE(qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate(m_pView, &proxy));
    ASSERT_EQ(drav::NotificationUtils::GetPostedNotifications().size(), 1U);
    EXPECT_EQ(drav::NotificationUtils::GetPostedNotifications()[0].text,
              L"The radius is too small; the minimum is 5.00");
}

// --- Arc by centre and end point -----------------------------------------------------------------------

TEST_F(ProxyCalculatorTest, ArcByCenterEndPtCalculatorTurnsTheEndToTheTypedAngleFromTheStart) {
    // Centre (0, 0), start (1000, 0); the arc turns counter-clockwise when its end direction lies at +60°,
    // clockwise at -60°. The end point goes onto the circle through the start.
    const Vector3d counterClockwise(500.0, 500.0 * SQRT3, 0.0);
    // Both directions lie at distance 1000 from the centre, as 500² + (500 · √3)² = 1000². They
    // differ just in the sign of y, which is what decides the turning sense.
    const Vector3d clockwise(500.0, -500.0 * SQRT3, 0.0);
    struct Case {
        const char* name;
        Vector3d endDirection;
        double degrees;
        Vector3d expected;
    };
    // The typed angle is positive in both senses; the old end point decides the sign. For 30
    // degrees the end lies at (1000 · cos 30°, ±1000 · sin 30°) = (500 · √3, ±500). An old end
    // four times as far out gives the same result, because the radius comes from the start point.
    const Case cases[] = {
        {"0: on the start", counterClockwise, 0.0, {1000.0, 0.0, 0.0}},
        {"90 counter-clockwise", counterClockwise, 90.0, {0.0, 1000.0, 0.0}},
        {"30 counter-clockwise", counterClockwise, 30.0, {500.0 * SQRT3, 500.0, 0.0}},
        {"30 from an end direction point far out", counterClockwise * 4.0, 30.0, {500.0 * SQRT3, 500.0, 0.0}},
        {"90 clockwise", clockwise, 90.0, {0.0, -1000.0, 0.0}},
        {"30 clockwise", clockwise, 30.0, {500.0 * SQRT3, -500.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject proxy(WALL);
        Place(proxy, DriveObjectStatus::SelectingThirdPoint,
              {Vector3d::Zero(), {1000.0, 0.0, 0.0}, c.endDirection});
        Type(proxy, AddArc3Pts(proxy), c.degrees);

        EXPECT_TRUE(qv::ProxyDriveObjectArcByCenterEndPtCalculator::Calculate(m_pView, &proxy));
        EXPECT_TRUE(SamePoints(PointsOf(proxy), {Vector3d::Zero(), {1000.0, 0.0, 0.0}, c.expected}));
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(ProxyCalculatorTest, ArcCalculatorsReportMissingPointsBeforeTheyLookAtTheDimensionsKind) {
    // Each calculator is handed the other one's dimension kind: nothing moves, unless a point that it reads
    // first is missing.
    using Calculate = bool (*)(const drav::IModelView*, ITemporaryDimensionProxyDriveObject*);
    // Kept as named pointers because they serve twice: as the function to run and, further down,
    // as the key that decides which dimension kind is handed over.
    const Calculate by3Pts = &qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate;
    const Calculate byCentre = &qv::ProxyDriveObjectArcByCenterEndPtCalculator::Calculate;
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject arc(WALL);
    Place(arc, DriveObjectStatus::SelectingThirdPoint,
          {{-1000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}, {0.0, 500.0, 0.0}});
    // The three points lie on one line, so no circle passes through them and asking for the centre
    // must fail.
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject straight(WALL);
    Place(straight, DriveObjectStatus::SelectingThirdPoint,
          {Vector3d::Zero(), {2000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}});
    // A line proxy with three points holds more than a line has. Asking it for an end point
    // reports an abnormal number of points.
    qv::TemporaryDimensionLinearProxyDriveObject line(WALL);
    Place(line, DriveObjectStatus::SelectingThirdPoint,
          {Vector3d::Zero(), {2000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}});
    struct Case {
        const char* name;
        Calculate calculate;
        ITemporaryDimensionProxyDriveObject* proxy;
        bool result;
        std::vector<std::wstring> warnings;
    };
    // A dimension of the wrong kind alone yields true with no warning. A missing centre or end
    // point yields false with two warnings, the cause first and then the step that failed. That
    // these warnings appear despite the wrong kind shows that the points are read before the kind
    // is looked at.
    const Case cases[] = {
        {"three points, an arc dimension", by3Pts, &arc, true, {}},
        {"centre, a radius dimension", byCentre, &arc, true, {}},
        {"centre, collinear points give no centre",
         byCentre,
         &straight,
         false,
         {L"opArc为空", L"获取圆心点失败"}},
        {"three points, a line gives no end point",
         by3Pts,
         &line,
         false,
         {L"m_points个数异常", L"获取终点失败"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vector3d> before = PointsOf(*c.proxy);
        qv::TemporaryDimensionBase* dimension = nullptr;
        // The pairing is crossed on purpose: the centre calculator gets a radius dimension and the
        // three-point calculator gets an arc dimension, each of which the other one handles.
        if (c.calculate == byCentre) {
            dimension = qv::TemporaryRadiuDimension::Create(m_pView, FixedRef({0.0, 500.0, 0.0}, N),
                                                            FixedRef(Vector3d::Zero(), N));
        } else {
            dimension = qv::TemporaryArc3PtsDimension::Create(m_pView, FixedRef({-1000.0, 0.0, 0.0}, N),
                                                              FixedRef({1000.0, 0.0, 0.0}, N),
                                                              FixedRef({0.0, 500.0, 0.0}, N));
        }
        c.proxy->AddTemporaryDimension(dimension);
        Type(*c.proxy, dimension, 1250.0);

        EXPECT_EQ(c.calculate(m_pView, c.proxy), c.result);
        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_TRUE(SamePoints(PointsOf(*c.proxy), before));
        drav::DebugMessageMgr::ClearWarnings();
    }
}

// --- Shared checks ------------------------------------------------------------------------------------

TEST_F(ProxyCalculatorTest, EveryCalculatorChecksItsViewProxyStatusAndEditedDimensionFirst) {
    struct Calculator {
        const char* name;
        bool (*calculate)(const drav::IModelView*, ITemporaryDimensionProxyDriveObject*);
        DriveObjectStatus status;
    };
    // The status names the point being placed, and a calculator accepts just its own: the first
    // point for the point calculator, the second for the line, the third for both arcs.
    const Calculator calculators[] = {
        {"point", &qv::ProxyDriveObjectPointCalculator::Calculate, DriveObjectStatus::SelectingFirstPoint},
        {"linear", &qv::ProxyDriveObjectLinearCalculator::Calculate, DriveObjectStatus::SelectingSecondPoint},
        {"arc by 3 points", &qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate,
         DriveObjectStatus::SelectingThirdPoint},
        {"arc by centre", &qv::ProxyDriveObjectArcByCenterEndPtCalculator::Calculate,
         DriveObjectStatus::SelectingThirdPoint},
    };
    for (const Calculator& calculator : calculators) {
        SCOPED_TRACE(calculator.name);
        // One kind of proxy, without points or dimensions, does for all the calculators, because
        // these checks come before anything that depends on the kind of proxy.
        qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(WALL);
        proxy.SetStatus(calculator.status);
        const std::vector<Vector3d> before = PointsOf(proxy);
        // Clearing first ties the returned warnings to this one call. Comparing the full list then
        // also shows that a calculator stops at its first failed check and does not go on to
        // report the later ones.
        const auto warningsOf = [&](const drav::IModelView* view,
                                    ITemporaryDimensionProxyDriveObject* driveObject) {
            drav::DebugMessageMgr::ClearWarnings();
            EXPECT_FALSE(calculator.calculate(view, driveObject));
            return Warnings();
        };
        EXPECT_EQ(warningsOf(nullptr, &proxy), std::vector<std::wstring>{L"pModelView为空"});
        EXPECT_EQ(warningsOf(m_pView, nullptr), std::vector<std::wstring>{L"pProxyDriveObject为空"});
        EXPECT_EQ(warningsOf(m_pView, &proxy), std::vector<std::wstring>{L"dimension 无效"});
        EXPECT_TRUE(SamePoints(PointsOf(proxy), before));
        // The proxy still has no edited dimension, yet the warning now names the status. The
        // status is therefore checked before the dimension.
        proxy.SetStatus(DriveObjectStatus::Selected);
        EXPECT_EQ(warningsOf(m_pView, &proxy), std::vector<std::wstring>{L"状态异常"});
    }
}

// A finite value can still overflow on its way to a point: each calculator refuses such a point like a value
// that is no number, and every point stays where it was.
TEST_F(ProxyCalculatorTest, EveryCalculatorRefusesAFiniteValueWhosePointOverflows) {
    using Proxy = drav::OwnerPtr<ITemporaryDimensionProxyDriveObject>;
    // The makers are protected: named through this test.
    using Self = std::remove_reference_t<decltype(*this)>;
    using AddDimension =
        qv::TemporaryDimensionBase* (ProxyCalculatorTest::*)(ITemporaryDimensionProxyDriveObject&);
    // The function name is compared with the one recorded in the warning, which shows that the
    // calculator itself refused the value and not a helper further down.
    struct Calculator {
        bool (*calculate)(const drav::IModelView*, ITemporaryDimensionProxyDriveObject*);
        const char* function;
    };
    const Calculator point{&qv::ProxyDriveObjectPointCalculator::Calculate,
                           "qv::ProxyDriveObjectPointCalculator::Calculate"};
    const Calculator linear{&qv::ProxyDriveObjectLinearCalculator::Calculate,
                            "qv::ProxyDriveObjectLinearCalculator::Calculate"};
    const Calculator by3Pts{&qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate,
                            "qv::ProxyDriveObjectArcBy3PtsCalculator::Calculate"};
    const Calculator byCentre{&qv::ProxyDriveObjectArcByCenterEndPtCalculator::Calculate,
                              "qv::ProxyDriveObjectArcByCenterEndPtCalculator::Calculate"};
    // The largest finite double. It passes a check of the typed value alone, so the refusal has to
    // come from looking at the computed result.
    const double huge = std::numeric_limits<double>::max();
    // The proxy holds one point per selecting status, and the calculator of that status runs.
    struct Case {
        const char* name;
        Calculator calculator;
        Proxy proxy;
        std::vector<Vector3d> points;
        AddDimension addDimension;
        double value;
    };
    // The line's length starts at -1e308 and runs back by about 1.8e308, which gives about
    // -2.8e308. The radius 1.4e154 is finite and far above half the chord, 1000, but its square is
    // 1.96e308 and exceeds the largest double. These values fail in the arithmetic, not by being
    // out of a permitted range.
    Case cases[] = {
        {"a length away from a reference far out",
         point,
         drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(DOOR),
         {Vector3d::Zero()},
         &Self::AddLengthFromFarOut,
         -1e308},
        {"a line's length from a start far out",
         linear,
         drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(WALL),
         {{-1e308, 0.0, 0.0}, Vector3d::Zero()},
         &Self::AddSelfLengthDimension,
         -huge},
        {"a line's angle",
         linear,
         drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(WALL),
         {Vector3d::Zero(), {1000.0, 0.0, 0.0}},
         &Self::AddAngleDimension,
         huge},
        {"a radius whose square overflows",
         by3Pts,
         drav::MakeOwner<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(WALL),
         {Vector3d::Zero(), {2000.0, 0.0, 0.0}, {1000.0, 500.0, 0.0}},
         &Self::AddRadiusDimension,
         1.4e154},
        {"a swept angle",
         byCentre,
         drav::MakeOwner<qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject>(WALL),
         {Vector3d::Zero(), {1000.0, 0.0, 0.0}, {0.0, 1000.0, 0.0}},
         &Self::AddArc3PtsDimension,
         huge},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with empty records, since the warnings and notifications checked below
        // must stem from this case.
        qvtest::ClearRecords();
        // The number of points is used as the status, so the enumerators for selecting the first,
        // second and third point must keep the values 1, 2 and 3. Renumbering them would send the
        // cases to the wrong calculators.
        Place(*c.proxy, static_cast<DriveObjectStatus>(c.points.size()), c.points);
        Type(*c.proxy, (this->*c.addDimension)(*c.proxy), c.value);

        EXPECT_FALSE(c.calculator.calculate(m_pView, c.proxy.get()));

        // Compared for equality, not by the matcher used elsewhere: a refused value must leave the
        // coordinates exactly as they were given.
        EXPECT_EQ(PointsOf(*c.proxy), c.points);
        EXPECT_EQ(Warnings(), qvtest::Messages{L"value无效"});
        for (const drav::DebugWarning& warning : drav::DebugMessageMgr::GetWarnings()) {
            EXPECT_EQ(warning.function, c.calculator.function);
        }
        // For the radius case this separates the two refusals: an overflowing radius is an invalid
        // value with a debug warning, not a radius that is too small, which the user would be told
        // about.
        EXPECT_TRUE(drav::NotificationUtils::GetPostedNotifications().empty());
    }
}

TEST_F(ProxyCalculatorTest, IsOnRightSideLooksFromTheNormalsTip) {
    struct Case {
        const char* name;
        Vector3d point;
        Vector3d normal;
        bool right;
    };
    // The expected sides follow from the cross product of the line with the vector to the point:
    // (10, 0, 0) × (5, -3, 0) = (0, 0, -30), and +30 for y = 3. Flipping the normal flips the
    // answer. A product of 0 counts as not right, also at x = 20, beyond the line's end, so the
    // line is taken as endless.
    const Case cases[] = {
        {"right", {5.0, -3.0, 0.0}, N, true},
        {"left", {5.0, 3.0, 0.0}, N, false},
        {"right seen from below is left", {5.0, -3.0, 0.0}, -N, false},
        {"on the line", {20.0, 0.0, 0.0}, N, false},
        {"on the start", Vector3d::Zero(), N, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qv::IsOnRightSide(Vector3d::Zero(), {10.0, 0.0, 0.0}, c.point, c.normal), c.right);
    }
}

}  // namespace
