/*
 * Tests how a point being placed is nudged so that its temporary length dimensions read whole
 * multiples of a snap step, and when that nudge applies. The increment tests set a view scale and
 * step list, attach dimensions to a proxy drive object, collect their ids and pass point and ids
 * to the adjust call. The recorded warnings are then compared as a whole list, so an extra or
 * missing one fails the test. Further tests cover the registered debug modes and the process-wide
 * settings of the temporary reference point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DevService/DebugMode.h"
#include "GeometryMatchers.h"
#include "Math/Coordinate3d.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionInteractionUtils.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "Snap/SnapSettings.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/UiDocument.h"

namespace {

using drav::Vector3d;
using qv::TemporaryDimensionInteractionUtils;
using qvtest::Messages;
using qvtest::Warnings;

// Used as step lengths that must be dropped; infinity also serves as a coordinate that gives a
// dimension a non-finite length.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Switches a debug mode on for the test's time and back off after it.
class DebugModeOn {
public:
    // A fatal assertion cannot be used in a constructor, so a failed lookup is recorded as a test
    // failure and the null checks here and in the destructor let the test run on.
    explicit DebugModeOn(const wchar_t* name) : m_pMode(drav::DebugMode::Find(name)) {
        EXPECT_NE(m_pMode, nullptr) << "the module registers its debug modes when it loads";
        if (m_pMode != nullptr) {
            m_pMode->SetEnabled(true);
        }
    }
    // Switches the mode off whatever its state was before construction, so nested instances for
    // one mode would end it at the inner scope.
    ~DebugModeOn() {
        if (m_pMode != nullptr) {
            m_pMode->SetEnabled(false);
        }
    }
    // A copy's destructor would switch the mode off while the first object still relies on it.
    DebugModeOn(const DebugModeOn&) = delete;
    DebugModeOn& operator=(const DebugModeOn&) = delete;

private:
    drav::DebugMode* m_pMode;
};

// A point being placed in the scene builder's plan view, with reference dimensions measured to fixed points
// along the view's X axis, as the creators make them.
class IncrementSnapTest : public qvtest::RecordsClearedTest {
protected:
    IncrementSnapTest() { m_proxy.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint); }

    // The world width of two pixels, and the increments.
    void SetSnapScale(double twoPixels, std::vector<double> steps) {
        // The view takes the width of one pixel, hence the halving: 25 for two pixels sets 12.5. A
        // failed assertion leaves just this helper, so the increments stay unset while the calling
        // test continues.
        ASSERT_TRUE(m_scene.GetUiView()->SetWorldWidthOfPixel(twoPixels / 2.0));
        m_scene.GetSnapSettings().SetIncrementLengths(std::move(steps));
    }
    // A dimension from the placed point to a fixed point on the X axis, measuring along X.
    qv::TemporaryLengthDimension* AddDimensionAlongX(const Vector3d& point, double otherX = 0.0) {
        // Both references carry the X direction, so differences in Y or Z do not count: a point at
        // x = 1234 against otherX = 2500 measures 1266. The first reference is the placed point,
        // the end that the snap moves; the second stays fixed.
        qv::TemporaryLengthDimension* pDimension = qv::TemporaryLengthDimension::Create(
            m_scene.GetModelView(),
            qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d(point, Vector3d::UnitX()), 0),
            qv::TemporaryDimensionDirectionReference::Create(
                drav::Coordinate3d({otherX, 0.0, 0.0}, Vector3d::UnitX())),
            qv::TemporaryDimensionDrivedType::Reference, drav::ElementId::InvalidID, false);
        m_proxy.AddTemporaryDimension(pDimension);
        // Handed back so that a test can remove the dimension or read its id; the tests leave
        // deletion to others.
        return pDimension;
    }
    // Takes the ids from the caller, so a test can pass a subset, an empty list or a list
    // collected before a dimension was removed.
    Vector3d Adjust(const Vector3d& point, const std::vector<drav::ElementId>& ids) {
        return TemporaryDimensionInteractionUtils::GetPointAjustedByTemporaryDimensionIncrementSnap(
            m_scene.GetUiView(), point, &m_proxy, ids);
    }
    std::vector<drav::ElementId> AllIds() const {
        return TemporaryDimensionInteractionUtils::GetAllTemporaryDimensionIds(&m_proxy);
    }
    // Where the increment snap puts a point placed `measured` from the fixed point at the origin.
    double Snapped(double measured) {
        // The same point goes into the dimension and into the adjust call, so the measured length
        // and the position to correct agree. With the fixed end at the origin, the resulting X is
        // itself the snapped length.
        const Vector3d point(measured, 0.0, 0.0);
        AddDimensionAlongX(point);
        const Vector3d adjusted = Adjust(point, AllIds());
        // Cleared after the adjust call, which looks the dimensions up by id, so that another call
        // in the same test would start from an empty proxy.
        m_proxy.ClearTemporaryDimensions();
        return adjusted.X();
    }

    // Declared before the proxy and so destroyed after it: the proxy's dimensions are created on
    // this scene's model view.
    qv::SceneBuilder m_scene;
    qv::TemporaryDimensionPointProxyDriveObject m_proxy{
        drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY};
};

// One row of the step table: a scale, the offered steps, and the length before and after snapping.
struct StepCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold just
    // letters and digits.
    const char* name;
    double twoPixels;
    // May be unsorted, empty or hold values unusable as steps; the choice must cope with all of
    // these.
    std::vector<double> steps;
    double measured;
    double snapped;
};

// Adds the parameter through the interface class because the fixture already brings in the gtest
// base class.
class IncrementStepTest : public IncrementSnapTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(IncrementStepTest, MovesThePointToTheNearestMultipleOfTheSmallestStepTwoPixelsWide) {
    const StepCase& step = GetParam();
    SetSnapScale(step.twoPixels, step.steps);
    // Compares within a few units in the last place, which stays strict even for the rows near
    // 1e12, where neighbouring doubles lie about 0.0001 apart.
    EXPECT_DOUBLE_EQ(Snapped(step.measured), step.snapped);
    EXPECT_EQ(Warnings(), Messages());
}

// With two pixels worth 25, step 10 is too narrow and 100 is taken, so 1234 becomes 12 steps, or
// 1200. The limit is inclusive: at two pixels worth 10, step 10 is taken and 1236 becomes 1240. An
// exact half goes down, 1250 to 1200. If no usable step remains, the length stays as measured. The
// huge rows need about 1e10 steps, above the 32-bit limit of roughly 2.1e9.
INSTANTIATE_TEST_SUITE_P(
    Steps, IncrementStepTest,
    ::testing::Values(
        // Steps in any order: 10 is narrower than two pixels, 100 the first wide enough.
        StepCase{"RoundsDown", 25.0, {100.0, 10.0, 1000.0}, 1234.0, 1200.0},
        StepCase{"HalfAStepRoundsDown", 25.0, {100.0, 10.0, 1000.0}, 1250.0, 1200.0},
        StepCase{"RoundsUp", 25.0, {100.0, 10.0, 1000.0}, 1251.0, 1300.0},
        StepCase{"AlreadyAMultiple", 25.0, {100.0, 10.0, 1000.0}, 1200.0, 1200.0},
        StepCase{"LargestStepWhenNoneIsWideEnough", 5000.0, {100.0, 10.0, 1000.0}, 1234.0, 1000.0},
        StepCase{"StepExactlyTwoPixelsWide", 10.0, {100.0, 10.0, 1000.0}, 1236.0, 1240.0},
        StepCase{"NoSteps", 25.0, {}, 1234.0, 1234.0}, StepCase{"AZeroStep", 25.0, {0.0}, 1234.0, 1234.0},
        // Lengths that are no steps are dropped before the choice.
        StepCase{"NoStepsLeft", 25.0, {kNaN, kInfinity, -100.0, 1e-12}, 1234.0, 1234.0},
        StepCase{"StepsLeftAmongNonSteps", 25.0, {kNaN, 10.0, -100.0, 0.0, 100.0}, 1234.0, 1200.0},
        // Counted in double: far beyond what a 32-bit count holds.
        StepCase{"HugeDistance", 25.0, {100.0}, 1e12 + 30.0, 1e12},
        StepCase{"HugeDistanceRoundsUp", 25.0, {100.0}, 1e12 + 70.0, 1e12 + 100.0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The corrections are independent per axis: X goes from 1234 down 34 to 1200, Y from 567 up 33 to
// 600. The second fixed point's x of 300 has no effect, as that dimension measures along Y.
TEST_F(IncrementSnapTest, EveryListedLengthDimensionCorrectsThePointAlongItsOwnDirection) {
    SetSnapScale(25.0, {100.0});
    const Vector3d point(1234.0, 567.0, 0.0);
    AddDimensionAlongX(point);
    // Along Y, measured to a fixed point at y = 0.
    m_proxy.AddTemporaryDimension(qv::TemporaryLengthDimension::Create(
        m_scene.GetModelView(),
        qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d(point, Vector3d::UnitY()), 0),
        qv::TemporaryDimensionDirectionReference::Create(
            drav::Coordinate3d({300.0, 0.0, 0.0}, Vector3d::UnitY())),
        qv::TemporaryDimensionDrivedType::Reference, drav::ElementId::InvalidID, false));

    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, AllIds()), {1200.0, 600.0, 0.0}));
    // Only the listed ids count.
    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, {AllIds().front()}), {1200.0, 567.0, 0.0}));
    // An empty id list is a valid request that changes nothing and warns of nothing, although the
    // proxy still holds both dimensions.
    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, {}), point));
    EXPECT_EQ(Warnings(), Messages());
}

// The length is corrected, not the coordinate, so the sign of the move depends on the side of the
// fixed point. Here the length must grow by 34, which takes the point from 1234 down to 1200.
TEST_F(IncrementSnapTest, OtherSideBeyondTheTargetMovesThePointTheOtherWay) {
    SetSnapScale(25.0, {100.0});
    const Vector3d point(1234.0, 0.0, 0.0);
    AddDimensionAlongX(point, 2500.0);  // measures 1266, snapped to 1300: away from 2500
    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, AllIds()), {1200.0, 0.0, 0.0}));
}

// The unusable dimensions are added first, so reaching 1200 shows that the loop passes over them
// and still handles the last one. Skipping is silent, unlike an id whose dimension is gone.
TEST_F(IncrementSnapTest, SkipsAngleDimensionsAndNonFiniteLengths) {
    SetSnapScale(25.0, {100.0});
    const Vector3d point(1234.0, 0.0, 0.0);
    m_proxy.AddTemporaryDimension(qv::TemporaryArcDimension::Create(
        m_scene.GetModelView(),
        qv::TemporaryDimensionProxyReference::Create(
            drav::Coordinate3d(point, {0.6, 0.8, 0.0}, -Vector3d::UnitZ()), 0),
        qv::TemporaryDimensionDirectionReference::Create(
            drav::Coordinate3d(Vector3d(), Vector3d::UnitX(), -Vector3d::UnitZ()))));
    AddDimensionAlongX({kInfinity, 0.0, 0.0});
    AddDimensionAlongX(point);
    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, AllIds()), {1200.0, 0.0, 0.0}));
    EXPECT_EQ(Warnings(), Messages());
}

// The first dimension moves the point from 1234 to 1200; the second id no longer resolves, which
// ends the run with one warning and keeps that move instead of returning the input point.
TEST_F(IncrementSnapTest, StopsAtTheFirstFaultWithTheResultReachedSoFar) {
    SetSnapScale(25.0, {100.0});
    const Vector3d point(1234.0, 0.0, 0.0);
    AddDimensionAlongX(point);
    qv::TemporaryLengthDimension* pRemoved = AddDimensionAlongX(point, 500.0);
    AddDimensionAlongX(point, 1000.0);
    // Must be collected before the removal: collecting afterwards would leave the removed id out,
    // and the adjust call would not meet it.
    const std::vector<drav::ElementId> ids = AllIds();
    ASSERT_TRUE(m_proxy.RemoveTemporaryDimension(pRemoved));

    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, ids), {1200.0, 0.0, 0.0}));
    EXPECT_EQ(Warnings(), Messages({L"temporaryDimension is nullptr"}));
}

// Scale, steps and dimension are all valid here, so the missing work plane alone accounts for the
// unchanged point. The plane is put back right after the one call that needs it absent.
TEST_F(IncrementSnapTest, AViewWithoutWorkPlaneMovesNothing) {
    SetSnapScale(25.0, {100.0});
    const Vector3d point(1234.0, 0.0, 0.0);
    AddDimensionAlongX(point);
    m_scene.GetModelView()->SetWorkPlaneAvailable(false);
    const Vector3d adjusted = Adjust(point, AllIds());
    m_scene.GetModelView()->SetWorkPlaneAvailable(true);
    EXPECT_TRUE(qvtest::SamePoint(adjusted, point));
    EXPECT_EQ(Warnings(), Messages({L"workPlane is nullptr"}));
}

// No snap scale is set, since both adjust calls return before needing one. The drive object
// warning is expected twice: once from the adjust call with a null object and once from collecting
// ids from null.
TEST_F(IncrementSnapTest, MissingInputsLeaveThePointWithAWarning) {
    const Vector3d point(1234.0, 0.0, 0.0);
    AddDimensionAlongX(point);
    EXPECT_TRUE(qvtest::SamePoint(
        TemporaryDimensionInteractionUtils::GetPointAjustedByTemporaryDimensionIncrementSnap(
            nullptr, point, &m_proxy, AllIds()),
        point));
    EXPECT_TRUE(qvtest::SamePoint(
        TemporaryDimensionInteractionUtils::GetPointAjustedByTemporaryDimensionIncrementSnap(
            m_scene.GetUiView(), point, nullptr, AllIds()),
        point));
    EXPECT_TRUE(TemporaryDimensionInteractionUtils::GetAllTemporaryDimensionIds(nullptr).empty());
    EXPECT_EQ(Warnings(),
              Messages({L"pUiView is nullptr", L"pDriveObj is nullptr", L"pDriveObj is nullptr"}));
}

// Differs from an empty step list, which keeps the measured length: with the settings unavailable
// the length becomes 0, a correction of -1234 that puts the point on the origin.
TEST_F(IncrementSnapTest, WithoutSnapSettingsTheLengthIsZero) {
    const Vector3d point(1234.0, 0.0, 0.0);
    AddDimensionAlongX(point);
    m_scene.GetSnapSettings().SetAvailable(false);
    // The measured 1234 is "snapped" to 0: the point moves onto the other reference.
    EXPECT_TRUE(qvtest::SamePoint(Adjust(point, AllIds()), Vector3d()));
    EXPECT_EQ(Warnings(), Messages({L"pSnapSettings is nullptr"}));
}

// A removed dimension still leaves an entry behind, which yields a warning instead of an id; the
// collection then carries on to the second one, where the adjust call would stop.
TEST_F(IncrementSnapTest, AllIdsSkipRemovedEntries) {
    const Vector3d point(1234.0, 0.0, 0.0);
    qv::TemporaryLengthDimension* pFirst = AddDimensionAlongX(point);
    qv::TemporaryLengthDimension* pSecond = AddDimensionAlongX(point, 500.0);
    const drav::ElementId secondId = pSecond->GetDimensionId();
    ASSERT_TRUE(m_proxy.RemoveTemporaryDimension(pFirst));
    EXPECT_EQ(AllIds(), std::vector<drav::ElementId>({secondId}));
    EXPECT_EQ(Warnings(), Messages({L"temporaryDimension is nullptr"}));
}

TEST_F(IncrementSnapTest, AppliesWhenAllowedAndTheCursorSnappedToNothingOrOntoALine) {
    // The owner pointer keeps the snap alive for the length of the query, which gets a plain
    // pointer.
    const auto applies = [this](int snapType) {
        const drav::OwnerPtr<drav::ISnap> opSnap =
            m_scene.MakeSnap(snapType, Vector3d(), nullptr, Vector3d());
        return TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(opSnap.get());
    };
    EXPECT_TRUE(TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(nullptr));
    EXPECT_TRUE(applies(drav::SnapType::Nearest));
    EXPECT_TRUE(applies(drav::SnapType::Perpendicular));
    EXPECT_FALSE(applies(drav::SnapType::MiddlePoint));
    EXPECT_FALSE(applies(drav::SnapType::EndPoint));

    // Blocking and allowing are two separate switches, and either can veto the snap. Each is put
    // back before the next is tried, so a refusal has a single cause.
    m_scene.GetSnapSettings().SetBlocksIncrementSnap(true);
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(nullptr));
    m_scene.GetSnapSettings().SetBlocksIncrementSnap(false);
    m_scene.GetSnapSettings().SetAllowsIncrementSnap(false);
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(nullptr));
    m_scene.GetSnapSettings().SetAllowsIncrementSnap(true);
    {
        // The inner scope ends the debug mode before the checks below. While on, it overrides the
        // null and Nearest cases that were accepted above.
        const DebugModeOn closed(L"CloseTemporaryDimensionIncrementSnap");
        EXPECT_FALSE(TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(nullptr));
        EXPECT_FALSE(applies(drav::SnapType::Nearest));
    }
    EXPECT_EQ(Warnings(), Messages());

    // Comes last because it records a warning, and the check just above expects none from the
    // earlier steps.
    m_scene.GetSnapSettings().SetAvailable(false);
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(nullptr));
    EXPECT_EQ(Warnings(), Messages({L"pSnapSettings is nullptr"}));
}

// The modes are looked up in a shared registry, so the check for being off also depends on other
// tests in the process switching off what they switch on.
TEST(TemporaryDimensionDebugModes, AreRegisteredAtLoadInTheTemporaryDimensionGroupAndOff) {
    for (const wchar_t* name : {L"CloseTemporaryDimensionIncrementSnap", L"ModelLineForDimension"}) {
        const drav::DebugMode* pMode = drav::DebugMode::Find(name);
        ASSERT_NE(pMode, nullptr);
        EXPECT_EQ(static_cast<int>(pMode->GetGroup()), 25);
        EXPECT_FALSE(pMode->IsEnabled());
    }
    EXPECT_EQ(drav::DebugMode::Find(L"CloseTemporaryDimensionIncrementSnap")->GetDescription(),
              L"不使用临时尺寸增量捕捉");
    EXPECT_EQ(drav::DebugMode::Find(L"ModelLineForDimension")->GetDescription(), L"调试显示临时尺寸框");
}

// Restores the temporary reference point's settings, which live for the whole process.
class TemporaryReferencePointTest : public qvtest::RecordsClearedTest {
protected:
    void TearDown() override {
        // Runs even when an assertion has failed, so a test that disabled the point or changed its
        // active time does not affect the next one.
        TemporaryDimensionInteractionUtils::ResetTemporaryReferencePointEnableAndActiveTime();
        qvtest::RecordsClearedTest::TearDown();
    }
    qv::SceneBuilder m_scene;
};

// The rule differs from the increment snap's: having no snap refuses here, and so does Nearest,
// while EndPoint is accepted. Disabling the setting overrides a snap type that was accepted
// before.
TEST_F(TemporaryReferencePointTest, IsLaunchedUnlessDisabledOrTheCursorSnappedOntoALine) {
    const auto launches = [this](int snapType) {
        const drav::OwnerPtr<drav::ISnap> opSnap =
            m_scene.MakeSnap(snapType, Vector3d(), nullptr, Vector3d());
        return TemporaryDimensionInteractionUtils::IsLanchReferencePointToCreateWindowDoorHole(opSnap.get());
    };
    EXPECT_TRUE(launches(drav::SnapType::Perpendicular));
    EXPECT_TRUE(launches(drav::SnapType::EndPoint));
    EXPECT_FALSE(launches(drav::SnapType::Nearest));
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::IsLanchReferencePointToCreateWindowDoorHole(nullptr));

    TemporaryDimensionInteractionUtils::SetTemporaryReferencePointEnable(false);
    EXPECT_FALSE(launches(drav::SnapType::Perpendicular));
}

// The first two checks hold just while earlier tests in the process have reset the settings.
// Disabling leaves the stored time at 5, so the two values are independent until the reset
// restores both.
TEST_F(TemporaryReferencePointTest, SettingsStartEnabledWithActiveTimeOneAndResetToThat) {
    EXPECT_TRUE(TemporaryDimensionInteractionUtils::GetTemporaryReferencePointEnable());
    EXPECT_EQ(TemporaryDimensionInteractionUtils::GetTemporaryReferencePointActiveTime(), 1);
    TemporaryDimensionInteractionUtils::SetTemporaryReferencePointActiveTime(5);
    TemporaryDimensionInteractionUtils::SetTemporaryReferencePointEnable(false);
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::GetTemporaryReferencePointEnable());
    EXPECT_EQ(TemporaryDimensionInteractionUtils::GetTemporaryReferencePointActiveTime(), 5);
    TemporaryDimensionInteractionUtils::ResetTemporaryReferencePointEnableAndActiveTime();
    EXPECT_TRUE(TemporaryDimensionInteractionUtils::GetTemporaryReferencePointEnable());
    EXPECT_EQ(TemporaryDimensionInteractionUtils::GetTemporaryReferencePointActiveTime(), 1);
}

}  // namespace
