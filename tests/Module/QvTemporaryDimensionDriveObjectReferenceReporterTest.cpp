/*
 * Checks how a drive object is turned into the references that a temporary dimension measures
 * from. One Report call takes a view and a drive object, appends references to the caller's list
 * and writes a flag saying whether measuring goes to a single side. Proxy drive objects get proxy
 * references computed from their picked points, while an element drive object is passed on to a
 * reporter that the strategy manager's factory creates. The factory and the recorded warnings are
 * shared between tests, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DevService/DebugMessageMgr.h"
#include "ElementIds.h"
#include "Foundation/Constants.h"
#include "Math/Coordinate3d.h"
#include "Math/Coordinate3dUtils.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDriveObjectReferenceReporter.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"

namespace {

using drav::Coordinate3d;
using drav::Vector3d;
using qv::DriveObjectStatus;
using qv::OnHostObjectInsertType;
using qvtest::IdOf;
using qvtest::Warnings;
using References = std::vector<drav::OwnerPtr<qv::TemporaryDimensionReference>>;

const drav::UniIdentity& DoorCategory() {
    return drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR;
}
const drav::UniIdentity& WallCategory() {
    return drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
}

// A proxy in the status that holds `points`, with those points picked.
template <class Proxy>
drav::OwnerPtr<Proxy> MakeProxy(const drav::UniIdentity& category, const std::vector<Vector3d>& points) {
    drav::OwnerPtr<Proxy> proxy = drav::MakeOwner<Proxy>(category);
    // The point count doubles as the status value, so two points give status 2. The status comes
    // first because setting it resizes the point list; the loop then fills in the entries.
    proxy->SetStatus(static_cast<DriveObjectStatus>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        proxy->SetReferencePoint(static_cast<int>(i), points[i]);
    }
    return proxy;
}

// A door of width 900 being placed at `at` in a wall along +X, opening towards +Y.
drav::OwnerPtr<qv::TemporaryDimensionPointProxyDriveObject> MakeHostedDoorProxy(
    const Vector3d& at, OnHostObjectInsertType insertType) {
    auto proxy = MakeProxy<qv::TemporaryDimensionPointProxyDriveObject>(DoorCategory(), {at});
    proxy->SetIsOnHost(true);
    proxy->SetHostId(drav::ElementId(1));
    proxy->SetWidth(900.0);
    // The direction has length 2, yet the edges are expected 450 from the point, half the width of
    // 900. The reporter must therefore normalise it; used as it stands it would put them 900 away.
    proxy->SetObjectDir({2.0, 0.0, 0.0});
    proxy->SetOpenDirection(Vector3d::UnitY());
    proxy->SetOnHostObjectInsertType(insertType);
    return proxy;
}

// A reference the caller already held, which the report must leave in front.
References OneEarlierReference() {
    References references;
    references.push_back(
        qv::TemporaryDimensionDirectionReference::Create(Coordinate3d({7, 7, 7}, Vector3d::UnitZ())));
    return references;
}

class DriveObjectReferenceReporterTest : public ::testing::Test {
protected:
    void SetUp() override { drav::DebugMessageMgr::ClearWarnings(); }
    void TearDown() override {
        // The manager outlives the test. A recording factory left in it would keep a pointer to a
        // record on a finished test's stack, and a null factory would make later element reports
        // fail.
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
        drav::DebugMessageMgr::ClearWarnings();
    }

    qv::SceneBuilder m_scene;
};

struct ProxyCase {
    const char* name;
    std::function<drav::OwnerPtr<qv::ITemporaryDimensionProxyDriveObject>()> makeProxy;
    bool isSingleSide;
    int pointIndex;
    // Expected frames in order, without the caller's earlier reference, so the first one belongs
    // to references[1].
    std::vector<Coordinate3d> frames;
};

// Each case starts with one foreign reference and the inverted flag, which shows that Report
// appends behind what is there and writes the flag itself.
TEST_F(DriveObjectReferenceReporterTest, ProxyReferencesStandAtTheCurrentPointWithTheFramesOfItsKind) {
    const Vector3d p(1000.0, 2000.0, 0.0);
    const Vector3d up = Vector3d::UnitZ();  // the plan view's work-plane normal
    // Half the door width of 900, along the wall. With p at x = 1000 the edges lie at x = 550 and
    // x = 1450.
    const Vector3d half(450.0, 0.0, 0.0);
    const Vector3d open = Vector3d::UnitY();
    const Vector3d lineStart(0.0, 0.0, 0.0);
    const Vector3d lineEnd(3000.0, 4000.0, 0.0);
    // Unit vector from lineStart to lineEnd: the length is 5000, so 3000 / 5000 = 0.6 and 4000 /
    // 5000 = 0.8.
    const Vector3d lineDirection(0.6, 0.8, 0.0);
    const Vector3d arcThird(500.0, 800.0, 0.0);
    // The lambdas capture the points by reference, which holds because the table is used only
    // while these locals live. A frame is an origin followed by two directions; for lines and arcs
    // the two frames of a pair differ only in the sign of the last.
    const std::vector<ProxyCase> cases{
        {"free point: looks along both view axes, both ways",
         [&] { return MakeProxy<qv::TemporaryDimensionPointProxyDriveObject>(DoorCategory(), {p}); },
         false,
         0,
         {Coordinate3d(p, Vector3d::UnitY(), -up), Coordinate3d(p, Vector3d::UnitX(), -up)}},
        {"hosted, insert at start: the two edges, each looking outwards",
         [&] { return MakeHostedDoorProxy(p, OnHostObjectInsertType::Start); },
         true,
         0,
         {Coordinate3d(p - half, open, -up), Coordinate3d(p + half, open, up)}},
        {"hosted, insert at centre: the same edges",
         [&] { return MakeHostedDoorProxy(p, OnHostObjectInsertType::Center); },
         true,
         0,
         {Coordinate3d(p - half, open, -up), Coordinate3d(p + half, open, up)}},
        {"hosted, insert at end: the same edges, end first",
         [&] { return MakeHostedDoorProxy(p, OnHostObjectInsertType::End); },
         true,
         0,
         {Coordinate3d(p + half, open, up), Coordinate3d(p - half, open, -up)}},
        {"line at its second point: across the line, both sides",
         [&] {
             return MakeProxy<qv::TemporaryDimensionLinearProxyDriveObject>(WallCategory(),
                                                                            {lineStart, lineEnd});
         },
         true,
         1,
         {Coordinate3d(lineEnd, lineDirection, up), Coordinate3d(lineEnd, lineDirection, -up)}},
        {"line at its first point: no direction yet",
         [&] { return MakeProxy<qv::TemporaryDimensionLinearProxyDriveObject>(WallCategory(), {lineStart}); },
         true,
         0,
         {Coordinate3d(lineStart, Vector3d::Zero(), up), Coordinate3d(lineStart, Vector3d::Zero(), -up)}},
        {"arc at its third point: no direction",
         [&] {
             // With three points the current one has index 2. Its frames carry a zero direction
             // although two earlier points are there, unlike the line at its second point.
             return MakeProxy<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(
                 WallCategory(), {lineStart, lineEnd, arcThird});
         },
         true,
         2,
         {Coordinate3d(arcThird, Vector3d::Zero(), up), Coordinate3d(arcThird, Vector3d::Zero(), -up)}},
    };
    for (const ProxyCase& c : cases) {
        SCOPED_TRACE(c.name);
        drav::OwnerPtr<qv::ITemporaryDimensionProxyDriveObject> proxy = c.makeProxy();
        References references = OneEarlierReference();
        // Address of the object, not of the list slot: appending may reallocate the vector and
        // move the owners, while the object stays where it is.
        const qv::TemporaryDimensionReference* earlier = references.front().get();
        // Starts as the opposite of the expected value, so a Report that does not write the flag
        // fails.
        bool isSingleSide = !c.isSingleSide;

        EXPECT_TRUE(qv::TemporaryDimensionDriveObjectReferenceReporter::Report(
            m_scene.GetModelView(), proxy.get(), isSingleSide, references));

        EXPECT_EQ(isSingleSide, c.isSingleSide);
        ASSERT_EQ(references.size(), 1 + c.frames.size());
        EXPECT_EQ(references.front().get(), earlier);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const auto* reference =
                drav::QueryAs<qv::TemporaryDimensionProxyReference>(references[i + 1].get());
            ASSERT_NE(reference, nullptr);
            EXPECT_EQ(reference->GetPointIndex(), c.pointIndex);
            Coordinate3d frame;
            reference->GetReferenceCoordinate(frame, m_scene.GetModelView());
            EXPECT_TRUE(drav::Coordinate3dUtils::IsEqual(frame, c.frames[i], drav::Constants::DOUBLE_EPS))
                << i;
        }
        EXPECT_TRUE(Warnings().empty());
    }
}

// One way for a report to go wrong. The result may still be true: the three hosted cases return
// true with no reference added, so a caller cannot read the failure from the result.
struct FailureCase {
    const char* name;
    std::function<drav::OwnerPtr<qv::ITemporaryDimensionDriveObject>()> makeDriveObject;
    bool withView;
    bool result;
    bool isSingleSide;  // starting from false
    std::wstring warning;
};

// The first three cases stop before the flag is written and return false. The hosted ones get as
// far as setting it to true, then fail to build the edges, warn and return true.
TEST_F(DriveObjectReferenceReporterTest, ProxyFailuresAddNothingAndWriteTheFlagOnlyOnceTheHostIsKnown) {
    const Vector3d p(1000.0, 2000.0, 0.0);
    const std::vector<FailureCase> cases{
        {"no drive object", [] { return drav::OwnerPtr<qv::ITemporaryDimensionDriveObject>(); }, true, false,
         false, L"pDriveObject为空"},
        {"no view", [&] { return MakeHostedDoorProxy(p, OnHostObjectInsertType::Center); }, false, false,
         false, L"pModelView为空"},
        {"no point picked",
         [] { return MakeProxy<qv::TemporaryDimensionLinearProxyDriveObject>(WallCategory(), {}); }, true,
         false, false, L"状态异常"},
        {"hosted, no opening direction",
         [&] {
             auto proxy = MakeHostedDoorProxy(p, OnHostObjectInsertType::Center);
             proxy->SetOpenDirection(Vector3d::Zero());
             return proxy;
         },
         true, true, true, L"开启方向异常"},
        {"hosted, unknown insert type",
         [&] { return MakeHostedDoorProxy(p, static_cast<OnHostObjectInsertType>(3)); }, true, true, true,
         L"未知的插入类型"},
        {"hosted point-like object that is no point proxy",
         [&] {
             // A linear proxy that calls itself a point: the type sends it down the route for
             // hosted points, where the query for the point proxy class comes back null.
             auto proxy = MakeProxy<qv::TemporaryDimensionLinearProxyDriveObject>(DoorCategory(), {p});
             proxy->SetType(qv::DriveObjectType::Point);
             proxy->SetIsOnHost(true);
             return proxy;
         },
         true, true, true, L"pPtProxyDriveObj为空"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        drav::DebugMessageMgr::ClearWarnings();
        drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> driveObject = c.makeDriveObject();
        References references = OneEarlierReference();
        bool isSingleSide = false;

        EXPECT_EQ(
            qv::TemporaryDimensionDriveObjectReferenceReporter::Report(
                c.withView ? m_scene.GetModelView() : nullptr, driveObject.get(), isSingleSide, references),
            c.result);

        EXPECT_EQ(isSingleSide, c.isSingleSide);
        EXPECT_EQ(references.size(), 1u);
        EXPECT_EQ(Warnings(), std::vector<std::wstring>{c.warning});
    }
}

// A hosted door is otherwise reported as single-sided, so a flag that is still false means the
// work plane is looked up before the flag is written. The call returns true all the same.
TEST_F(DriveObjectReferenceReporterTest, AViewWithoutWorkPlaneGivesNoReferenceAndLeavesTheFlag) {
    auto proxy = MakeHostedDoorProxy({1000.0, 0.0, 0.0}, OnHostObjectInsertType::Center);
    m_scene.GetModelView()->SetWorkPlaneAvailable(false);
    References references;
    bool isSingleSide = false;

    EXPECT_TRUE(qv::TemporaryDimensionDriveObjectReferenceReporter::Report(
        m_scene.GetModelView(), proxy.get(), isSingleSide, references));

    EXPECT_FALSE(isSingleSide);
    EXPECT_TRUE(references.empty());
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"opPlane为空"});
}

// Remembers what it was asked and answers as told, appending one reference.
class RecordingReporter : public qv::ITemporaryDimensionReferenceReporter {
public:
    // Lives in the test body, because the reporter itself is owned by the code under test and may
    // be gone once Report returns.
    struct Record {
        int calls = 0;
        qv::IReferenceReportContext context;
        bool answer = true;
    };
    explicit RecordingReporter(Record* record) : m_record(record) {}
    bool Report(const qv::IReferenceReportContext& context, References& references) const override {
        ++m_record->calls;
        m_record->context = context;
        // Appended before answering, so a false answer comes with a reference already in the list.
        references.push_back(
            qv::TemporaryDimensionDirectionReference::Create(Coordinate3d({1, 2, 3}, Vector3d::UnitX())));
        return m_record->answer;
    }

private:
    // Not owned; the record must outlive each report made through this pointer.
    Record* m_record;
};

// Hands out a recording reporter whatever the category. All of them write to one record, so the
// call count adds up over several reporters.
class RecordingReporterFactory : public qv::ITemporaryDimensionReferenceReporterFactory {
public:
    explicit RecordingReporterFactory(RecordingReporter::Record* record) : m_record(record) {}
    drav::OwnerPtr<qv::ITemporaryDimensionReferenceReporter> CreateReporter(
        const drav::UniIdentity&) const override {
        return drav::MakeOwner<RecordingReporter>(m_record);
    }

private:
    RecordingReporter::Record* m_record;
};

TEST_F(DriveObjectReferenceReporterTest, AnElementIsAskedOfItsCategoryReporterForGridReferencesFromNowhere) {
    RecordingReporter::Record record;
    record.answer = false;
    qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
        drav::MakeOwner<RecordingReporterFactory>(&record));
    qv::GridNew* grid = m_scene.AddGrid({0, 0}, {0, 3000});
    qv::TemporaryDimensionDriveObject driveObject(grid);
    References references = OneEarlierReference();
    const qv::TemporaryDimensionReference* earlier = references.front().get();
    bool isSingleSide = false;

    // The reporter's failure is the answer; the flag is written all the same and its references stay.
    EXPECT_FALSE(qv::TemporaryDimensionDriveObjectReferenceReporter::Report(
        m_scene.GetModelView(), &driveObject, isSingleSide, references));

    EXPECT_TRUE(isSingleSide);
    ASSERT_EQ(references.size(), 2u);
    EXPECT_EQ(references.front().get(), earlier);
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(record.context.pElement, grid);
    EXPECT_EQ(record.context.referenceType, qv::TemporaryDimensionReferenceType::GridOrReferencePlane);
    EXPECT_EQ(record.context.pModelView, m_scene.GetModelView());
    // Point and direction stay zero, as an element report gives the reporter no place or direction
    // to measure from.
    EXPECT_EQ(record.context.point, Vector3d::Zero());
    EXPECT_EQ(record.context.direction, Vector3d::Zero());
}

// Being point-like and having no host must hold together: the free instance gives false, while the
// door, also point-like, gives true because of its wall.
TEST_F(DriveObjectReferenceReporterTest, OnlyAPointLikeElementWithoutHostIsMeasuredBothWays) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    struct Case {
        const char* name;
        drav::IElement* element;
        bool isSingleSide;
    };
    const std::vector<Case> cases{
        {"grid line", m_scene.AddGrid({0, 1000}, {0, 3000}), true},
        {"wall", wall, true},
        {"point-family instance", m_scene.AddPointFamilyInstance({2000, 2000}), false},
        {"door in a wall", m_scene.AddDoor(wall, {3000, 0}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TemporaryDimensionDriveObject driveObject(c.element);
        References references = OneEarlierReference();
        bool isSingleSide = !c.isSingleSide;

        EXPECT_TRUE(qv::TemporaryDimensionDriveObjectReferenceReporter::Report(
            m_scene.GetModelView(), &driveObject, isSingleSide, references));

        EXPECT_EQ(isSingleSide, c.isSingleSide);
        // The generic reporter's two references of the element, behind the earlier one.
        ASSERT_EQ(references.size(), 3u);
        EXPECT_EQ(references[1]->GetReferencedElementId(), IdOf(c.element));
        EXPECT_EQ(references[2]->GetReferencedElementId(), IdOf(c.element));
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DriveObjectReferenceReporterTest, ElementFailuresLeaveFlagAndReferencesUntouched) {
    qv::GridNew* grid = m_scene.AddGrid({0, 0}, {0, 3000});
    qv::TemporaryDimensionDriveObject noElement(nullptr);
    qv::TemporaryDimensionDriveObject gridObject(grid);
    struct Case {
        const char* name;
        const qv::TemporaryDimensionDriveObject* driveObject;
        std::function<void()> arrange;
        std::wstring warning;
    };
    // The order matters, as the arrangements build up: the factory is still null in the last case.
    // Its only warning is about the basic information, so that is looked up before a reporter is
    // requested.
    const std::vector<Case> cases{
        {"no element", &noElement, [] {}, L"pElement为空"},
        {"no reporter for the category", &gridObject,
         [] { qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(nullptr); },
         L"opReporter为空"},
        {"no basic information", &gridObject, [grid] { grid->RemoveBasicInformation(); }, L"pBasicInfo为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Arranged before the warnings are cleared, so that only what Report itself writes is
        // compared.
        c.arrange();
        drav::DebugMessageMgr::ClearWarnings();
        References references = OneEarlierReference();
        bool isSingleSide = false;

        EXPECT_FALSE(qv::TemporaryDimensionDriveObjectReferenceReporter::Report(
            m_scene.GetModelView(), c.driveObject, isSingleSide, references));

        EXPECT_FALSE(isSingleSide);
        EXPECT_EQ(references.size(), 1u);
        EXPECT_EQ(Warnings(), std::vector<std::wstring>{c.warning});
    }
}

}  // namespace
