/*
 * Checks how the proxies turn a typed dimension value into a moved reference point. A test makes a
 * proxy of some kind, gives it a status, points and one listed dimension, then passes that
 * dimension's id and a value to Update. The status and the kind together decide which calculator
 * runs, if there is one. The tests compare the returned result, the warnings, the points and the
 * recorded id and value, so they tell a call refused before recording from one that fails
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DevService/DebugMessageMgr.h"
#include "DevService/NotificationUtils.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionProxyTestScene.h"

namespace {

using drav::Vector3d;
using qv::DriveObjectStatus;
using qv::ITemporaryDimensionProxyDriveObject;
using qvtest::SamePoints;
using qvtest::Warnings;

// The kind limits which statuses have a calculator: Point has one for status 1 only, Linear for 1
// and 2, both arc kinds for 1 to 3.
enum class Kind { Point, Linear, ArcBy3Pts, ArcByCentre };

// The name must match the class exactly, because the dispatch test builds the expected function
// name of the warning from it.
const char* ClassName(Kind kind) {
    switch (kind) {
        case Kind::Point:
            return "TemporaryDimensionPointProxyDriveObject";
        case Kind::Linear:
            return "TemporaryDimensionLinearProxyDriveObject";
        case Kind::ArcBy3Pts:
            return "TemporaryDimensionArcBy3PtsProxyDriveObject";
        case Kind::ArcByCentre:
            break;
    }
    return "TemporaryDimensionArcByCenterEndPtProxyDriveObject";
}

// The caller owns the returned proxy. ArcByCentre leaves the switch and is made by the last
// return, so each path returns a proxy.
drav::OwnerPtr<ITemporaryDimensionProxyDriveObject> MakeProxy(Kind kind) {
    const drav::UniIdentity& wall = drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
    switch (kind) {
        case Kind::Point:
            return drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR);
        case Kind::Linear:
            return drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(wall);
        case Kind::ArcBy3Pts:
            return drav::MakeOwner<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(wall);
        case Kind::ArcByCentre:
            break;
    }
    return drav::MakeOwner<qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject>(wall);
}

class ProxyValueDispatchTest : public qvtest::ProxyScene {
protected:
    // The points a placement has in the status and the dimension that the status's calculator edits: a
    // reference dimension from point 0 to a fixed reference at x = 0 (status 1), the line's length (2), the
    // radius of an arc by three points or the swept angle of an arc by centre (3). Any other status gets a
    // length dimension between two fixed references.
    qv::TemporaryDimensionBase* Prepare(ITemporaryDimensionProxyDriveObject& proxy, Kind kind,
                                        DriveObjectStatus status) {
        // Points are placed before the dimension is added, because AddSelfLength, AddRadius and
        // AddArc3Pts read them back from the proxy to build their references.
        switch (status) {
            case DriveObjectStatus::SelectingFirstPoint:
                Place(proxy, status, {{3000.0, 2000.0, 0.0}});
                return AddLength(proxy, ProxyRef({3000.0, 2000.0, 0.0}, Vector3d::UnitX(), 0),
                                 FixedRef(Vector3d::Zero(), Vector3d::UnitX()));
            case DriveObjectStatus::SelectingSecondPoint:
                Place(proxy, status, {Vector3d::Zero(), {3000.0, 4000.0, 0.0}});
                return AddSelfLength(proxy);
            case DriveObjectStatus::SelectingThirdPoint:
                // The same status needs different dimensions: an arc by centre is edited through
                // its swept angle, an arc by three points through its radius.
                if (kind == Kind::ArcByCentre) {
                    Place(proxy, status, {Vector3d::Zero(), {1000.0, 0.0, 0.0}, {0.0, 1000.0, 0.0}});
                    return AddArc3Pts(proxy);
                }
                // Point and Linear get these three points too but no arc dimension; they leave the
                // switch for the fixed length below.
                Place(proxy, status, {{-1000.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}, {0.0, 1000.0, 0.0}});
                if (kind == Kind::ArcBy3Pts) {
                    return AddRadius(proxy);
                }
                break;
            default:
                proxy.SetStatus(status);
                break;
        }
        // Neither end follows a proxy point, but the dimension is still listed in the proxy.
        // Update therefore accepts its id, and a failure comes from the status and not from an
        // unlisted dimension.
        return AddLength(proxy, FixedRef({1000.0, 0.0, 0.0}, Vector3d::UnitX()),
                         FixedRef(Vector3d::Zero(), Vector3d::UnitX()));
    }
};

TEST_F(ProxyValueDispatchTest, EachKindRunsTheCalculatorOfItsStatus) {
    constexpr int NONE = -1;
    struct Case {
        Kind kind;
        DriveObjectStatus status;
        double value;
        int movedIndex;  // NONE: no calculator, "状态异常"
        Vector3d moved;
    };
    // The cast lets the table also hold status numbers for which no kind has a calculator, such as
    // 0, 4, 5 and 6.
    const auto S = [](int status) { return static_cast<DriveObjectStatus>(status); };
    const Vector3d first(1200.0, 2000.0, 0.0);  // point calculator: 1200 from x = 0
    // The line from (0, 0) to (3000, 4000) is 5000 long, so its direction is (0.6, 0.8); a length
    // of 1000 puts point 1 at (600, 800) while point 0 stays.
    const Vector3d second(600.0, 800.0, 0.0);   // linear calculator: length 1000 along (0.6, 0.8)
    // The chord from (-1000, 0) to (1000, 0) has half-length 1000, so with radius 1250 the centre
    // lies sqrt(1250² - 1000²) = 750 from it. The longer arc peaks at 750 + 1250 = 2000; the
    // shorter one would peak at 500.
    const Vector3d arc(0.0, 2000.0, 0.0);       // three-point calculator: radius 1250, the longer arc
    // The radius stays 1000: (1000 cos 30°, 1000 sin 30°) = (500√3, 500). The value of this case
    // is in degrees, unlike the lengths in the others.
    const Vector3d centre(500.0 * std::sqrt(3.0), 500.0, 0.0);  // centre calculator: 30° from the start
    const Case cases[] = {
        {Kind::Point, S(1), 1200.0, 0, first},        {Kind::Point, S(2), 1000.0, NONE, {}},
        {Kind::Point, S(3), 1250.0, NONE, {}},        {Kind::Point, S(0), 1200.0, NONE, {}},
        {Kind::Point, S(4), 1200.0, NONE, {}},        {Kind::Linear, S(1), 1200.0, 0, first},
        {Kind::Linear, S(2), 1000.0, 1, second},      {Kind::Linear, S(3), 1250.0, NONE, {}},
        {Kind::Linear, S(0), 1200.0, NONE, {}},       {Kind::Linear, S(5), 1200.0, NONE, {}},
        {Kind::ArcBy3Pts, S(1), 1200.0, 0, first},    {Kind::ArcBy3Pts, S(2), 1000.0, 1, second},
        {Kind::ArcBy3Pts, S(3), 1250.0, 2, arc},      {Kind::ArcBy3Pts, S(0), 1200.0, NONE, {}},
        {Kind::ArcBy3Pts, S(4), 1200.0, NONE, {}},    {Kind::ArcByCentre, S(1), 1200.0, 0, first},
        {Kind::ArcByCentre, S(2), 1000.0, 1, second}, {Kind::ArcByCentre, S(3), 30.0, 2, centre},
        {Kind::ArcByCentre, S(4), 1200.0, NONE, {}},  {Kind::ArcByCentre, S(6), 1200.0, NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ClassName(c.kind)) + " in status " +
                     std::to_string(static_cast<int>(c.status)));
        // Warnings outlive a pass of the loop, and the exact comparisons below would otherwise see
        // those of the previous case.
        drav::DebugMessageMgr::ClearWarnings();
        drav::OwnerPtr<ITemporaryDimensionProxyDriveObject> proxy = MakeProxy(c.kind);
        const qv::TemporaryDimensionBase* dimension = Prepare(*proxy, c.kind, c.status);
        ASSERT_NE(dimension, nullptr);
        // Taken before Update, so that a point moved by mistake shows up as a difference; only the
        // entry at movedIndex is replaced later.
        std::vector<Vector3d> expected = PointsOf(*proxy);

        const bool result = proxy->Update(m_pView, dimension->GetDimensionId(), c.value);

        if (c.movedIndex == NONE) {
            EXPECT_FALSE(result);
            // ASSERT ends the test on a mismatch, so the element access that follows has a warning
            // to read.
            ASSERT_EQ(Warnings(), std::vector<std::wstring>{L"状态异常"});
            EXPECT_EQ(drav::DebugMessageMgr::GetWarnings()[0].function,
                      std::string("qv::") + ClassName(c.kind) + "::Update");
        } else {
            EXPECT_TRUE(result);
            EXPECT_TRUE(Warnings().empty());
            expected[static_cast<std::size_t>(c.movedIndex)] = c.moved;
        }
        EXPECT_TRUE(SamePoints(PointsOf(*proxy), expected));
        // Holds for both outcomes: the id and value are recorded even when the status has no
        // calculator.
        EXPECT_EQ(proxy->GetEditingTemporaryDimensionId(), dimension->GetDimensionId());
        EXPECT_EQ(proxy->GetEditingTemporaryDimensionValue(), c.value);
    }
}

TEST_F(ProxyValueDispatchTest, ARefusedValueIsNeitherRecordedNorApplied) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        bool withView;
        bool listedId;
        double value;
        std::vector<std::wstring> warnings;
    };
    // The combined cases fix the order of the checks: view, then value, then id. With no view and
    // NaN only the view is reported, and NaN for an unlisted dimension reports only the value.
    const Case cases[] = {
        {"no view", false, true, 1200.0, {L"pModelView为空"}},
        {"no view and no number", false, true, nan, {L"pModelView为空"}},
        {"not a number", true, true, nan, {L"value无效"}},
        {"infinity", true, true, infinity, {L"value无效"}},
        {"negative infinity", true, true, -infinity, {L"value无效"}},
        {"no number for an unlisted dimension", true, false, nan, {L"value无效"}},
        {"an unlisted dimension", true, false, 1200.0, {L"dimensionId无效", L"Update 失败"}},
    };
    // Status 1 has a calculator in all four kinds, so a refusal here can't be put down to the
    // status.
    for (const Kind kind : {Kind::Point, Kind::Linear, Kind::ArcBy3Pts, Kind::ArcByCentre}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ClassName(kind)) + ": " + c.name);
            drav::DebugMessageMgr::ClearWarnings();
            drav::OwnerPtr<ITemporaryDimensionProxyDriveObject> proxy = MakeProxy(kind);
            const qv::TemporaryDimensionBase* dimension =
                Prepare(*proxy, kind, DriveObjectStatus::SelectingFirstPoint);
            // The proxy lists a single dimension, so an id shifted by 1000 matches none in its
            // list.
            const drav::ElementId id = c.listedId
                                           ? dimension->GetDimensionId()
                                           : drav::ElementId(dimension->GetDimensionId().AsInt64() + 1000);

            EXPECT_FALSE(proxy->Update(c.withView ? m_pView : nullptr, id, c.value));
            EXPECT_EQ(Warnings(), c.warnings);
            // The invalid id and 0.0 show that nothing was recorded, in contrast to a failing
            // calculator, which leaves both set.
            EXPECT_EQ(proxy->GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);
            EXPECT_EQ(proxy->GetEditingTemporaryDimensionValue(), 0.0);
            EXPECT_TRUE(SamePoints(PointsOf(*proxy), {{3000.0, 2000.0, 0.0}}));
        }
    }
}

// The sign picks the side of the fixed reference at x = 0: the point goes from x = 3000 to x =
// -1200 and keeps y = 2000.
TEST_F(ProxyValueDispatchTest, ANegativeValueIsNoRefusal) {
    drav::OwnerPtr<ITemporaryDimensionProxyDriveObject> proxy = MakeProxy(Kind::Linear);
    const qv::TemporaryDimensionBase* dimension =
        Prepare(*proxy, Kind::Linear, DriveObjectStatus::SelectingFirstPoint);
    EXPECT_TRUE(proxy->Update(m_pView, dimension->GetDimensionId(), -1200.0));
    EXPECT_TRUE(SamePoints(PointsOf(*proxy), {{-1200.0, 2000.0, 0.0}}));
}

TEST_F(ProxyValueDispatchTest, AFailingCalculatorFailsTheUpdateWithTheValueRecorded) {
    drav::OwnerPtr<ITemporaryDimensionProxyDriveObject> proxy = MakeProxy(Kind::ArcBy3Pts);
    const qv::TemporaryDimensionBase* radius =
        Prepare(*proxy, Kind::ArcBy3Pts, DriveObjectStatus::SelectingThirdPoint);
    const std::vector<Vector3d> before = PointsOf(*proxy);

    // The arc's ends are 2000 apart, so no circle of radius below 1000 passes through both, and
    // 400 can't be applied.
    EXPECT_FALSE(proxy->Update(m_pView, radius->GetDimensionId(), 400.0));
    // The user is told once. The count relies on the fixture starting each test with no
    // notifications.
    EXPECT_EQ(drav::NotificationUtils::GetPostedNotifications().size(), 1U);
    EXPECT_TRUE(SamePoints(PointsOf(*proxy), before));
    // The value passed the checks on view, number and id, so it was recorded although the points
    // did not change.
    EXPECT_EQ(proxy->GetEditingTemporaryDimensionId(), radius->GetDimensionId());
    EXPECT_EQ(proxy->GetEditingTemporaryDimensionValue(), 400.0);
}

}  // namespace
