/*
 * Tests the views on the screen: the mapping between pixels and world points, what remains when a
 * view's model view is deleted, and the events and weak pointers around activating and closing.
 * The mapping tests compute the expected corners from centre, pixel size and depth range and
 * compare them with the utility functions. The event tests go through the process-wide manager,
 * which holds the current view and document. Because that manager outlives the scenes, the fixture
 * resets it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DevService/WeakReferenceable.h"
#include "Foundation/Constants.h"
#include "Math/Vector3dUtils.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/UiDocumentViewManager.h"
#include "UiView/UiViewEvent.h"
#include "UiView/UiViewUtility.h"
#include "ViewTestScene.h"

namespace {

using drav::UiViewUtility;
using drav::Vector3d;

void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance) {
    EXPECT_TRUE(drav::Vector3dUtils::IsEqual(actual, expected, tolerance))
        << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ") instead of (" << expected.X()
        << ", " << expected.Y() << ", " << expected.Z() << ")";
}

class UiViewTest : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the manager drops its current
    // view and document while the scene still exists.
    void TearDown() override {
        drav::UiDocumentViewManager::Instance()->SetCurrentUiView(nullptr);
        drav::UiDocumentViewManager::Instance()->SetCurrentUiDocument(nullptr);
    }

    viewtest::ViewScene m_scene;
};

// A plan view of the level at `elevation` shows depths [-3000, 1000]: depth 0 is at elevation + 3000,
// depth 1 at elevation - 1000.
TEST_F(UiViewTest, ViewportCornersMapToTheWorldAndBackAtAnyCentreAndScale) {
    struct Case {
        double elevation;
        Vector3d centre;
        double pixel;
        int width;
        int height;
    };
    // The last case uses odd pixel counts, where integer and exact halves differ, and a centre
    // with z = 700, which must not shift the result because depth follows from the elevation
    // alone.
    const Case cases[] = {
        {0.0, {0.0, 0.0, 0.0}, 10.0, 800, 600},
        {3000.0, {123456.5, -98765.25, 0.0}, 0.5, 1920, 1080},
        {-4500.0, {-5.0e5, 3.0e5, 700.0}, 37.5, 333, 211},
    };
    for (const Case& c : cases) {
        drav::ModelView* plan = drav::ModelView::CreatePlanView(m_scene.m_pDocument, c.elevation);
        drav::UiView* view = m_scene.m_opUiDocument->CreateUiView(plan, c.width, c.height, c.pixel);
        ASSERT_NE(view, nullptr);
        view->SetCentre(c.centre);
        // Rounding errors grow with the size of the coordinates, so the tolerance does too: about
        // 1e-9 at the world's origin and about 6e-4 for the last centre.
        const double tolerance = 1e-9 * (1.0 + c.centre.Length());

        // In the first case 800 pixels of 10 give 8000 across, so the half width is 4000 and the
        // half height 3000.
        const double halfWidth = c.width * c.pixel / 2.0;
        const double halfHeight = c.height * c.pixel / 2.0;
        const Vector3d topLeftNear = UiViewUtility::ScreenPositionToWorldPosition(view, 0, 0, 0.0f);
        const Vector3d topLeftFar = UiViewUtility::ScreenPositionToWorldPosition(view, 0, 0, 1.0f);
        const Vector3d bottomRightNear =
            UiViewUtility::ScreenPositionToWorldPosition(view, c.width, c.height, 0.0f);
        // Depth 0.25 is a quarter of the way down the 4000 deep range, at elevation + 3000 - 1000
        // = elevation + 2000. For a width of 333 the middle pixel is 166 and not 166.5, so the
        // point lies half a pixel, 18.75, left of the centre.
        const Vector3d middle =
            UiViewUtility::ScreenPositionToWorldPosition(view, c.width / 2, c.height / 2, 0.25f);
        ExpectNear(topLeftNear, {c.centre.X() - halfWidth, c.centre.Y() + halfHeight, c.elevation + 3000.0},
                   tolerance);
        ExpectNear(topLeftFar, {c.centre.X() - halfWidth, c.centre.Y() + halfHeight, c.elevation - 1000.0},
                   tolerance);
        ExpectNear(bottomRightNear,
                   {c.centre.X() + halfWidth, c.centre.Y() - halfHeight, c.elevation + 3000.0}, tolerance);
        ExpectNear(middle,
                   {c.centre.X() + (c.width / 2 - c.width / 2.0) * c.pixel,
                    c.centre.Y() - (c.height / 2 - c.height / 2.0) * c.pixel, c.elevation + 2000.0},
                   tolerance);
        EXPECT_NEAR(UiViewUtility::ComputeWorldWidthFromPixel(view, c.width),
                    bottomRightNear.X() - topLeftNear.X(), tolerance);

        // Back: the line of sight through a corner spans the depth range through that corner.
        drav::OwnerPtr<drav::ILine3d> ray = UiViewUtility::WorldPositionToWorldRay(view, topLeftFar);
        ASSERT_TRUE(ray);
        Vector3d start;
        Vector3d end;
        ray->GetStartPoint(start);
        ray->GetEndPoint(end);
        ExpectNear(start, topLeftNear, tolerance);
        ExpectNear(end, topLeftFar, tolerance);
    }
}

TEST_F(UiViewTest, ElevationViewShowsWorldUpAsScreenUp) {
    drav::ModelView* elevation =
        drav::ModelView::CreateElevationView(m_scene.m_pDocument, {0.0, -5000.0, 0.0}, Vector3d::UnitY());
    // 100 by 50 pixels of size 2 show 200 by 100 units, so the corners lie 100 to the side and 50
    // above or below the centre.
    drav::UiView* view = m_scene.m_opUiDocument->CreateUiView(elevation, 100, 50, 2.0);
    ASSERT_NE(view, nullptr);
    Vector3d direction;
    Vector3d up;
    view->GetCanvas()->GetCamera()->GetDirection(direction);
    view->GetCanvas()->GetCamera()->GetUpDirection(up);
    ExpectNear(direction, Vector3d::UnitY(), 1e-12);
    ExpectNear(up, Vector3d::UnitZ(), 1e-12);
    // Depth 0 is the origin's plane, the near end of the range [0, 100000].
    ExpectNear(UiViewUtility::ScreenPositionToWorldPosition(view, 0, 0, 0.0f), {-100.0, -5000.0, 50.0}, 1e-9);
    ExpectNear(UiViewUtility::ScreenPositionToWorldPosition(view, 100, 50, 1.0f), {100.0, 95000.0, -50.0},
               1e-9);
}

TEST_F(UiViewTest, ViewWithoutItsModelViewHasNoCameraNorRay) {
    drav::UiView* view = m_scene.m_pUiView;
    ASSERT_NE(view->GetCanvas()->GetCamera(), nullptr);
    std::wstring error;
    // Only the model view is deleted; the screen view stays open and must notice that what it
    // showed is gone.
    ASSERT_TRUE(m_scene.m_pDocument->DeleteElement(qvtest::IdOf(m_scene.m_pPlanView), error));

    EXPECT_EQ(view->GetModelView(), nullptr);
    EXPECT_EQ(view->GetCanvas()->GetCamera(), nullptr);
    EXPECT_EQ(UiViewUtility::WorldPositionToWorldRay(view, Vector3d::Zero()), nullptr);
    // With no camera to map through, the point falls back to zero, so callers cannot tell this
    // from a real hit at the origin.
    EXPECT_EQ(UiViewUtility::ScreenPositionToWorldPosition(view, 0, 0, 0.0f), Vector3d::Zero());
    EXPECT_TRUE(view->GetHiddenElementIds().empty());
    EXPECT_EQ(UiViewUtility::WorldPositionToWorldRay(nullptr, Vector3d::Zero()), nullptr);
    EXPECT_EQ(UiViewUtility::ComputeWorldWidthFromPixel(nullptr, 2), 0.0);
}

// One event as a handler saw it. Views are compared by address and not dereferenced, so an entry
// can still be compared after its view has been closed.
struct Received {
    int type;
    drav::IUiView* view;
    bool operator==(const Received& other) const { return type == other.type && view == other.view; }
};

class RecordingHandler final : public drav::IUiViewEventHandler {
    DRAV_OBJECT_KIND(RecordingHandler, drav::IUiViewEventHandler)
public:
    void On(drav::IUiViewEventArgs* args) override {
        received.push_back({args->GetType(), args->GetUiView()});
    }
    std::vector<Received> received;
};

TEST_F(UiViewTest, EachUiViewEventReachesEachHandlerOnce) {
    drav::UiDocumentViewManager* manager = drav::UiDocumentViewManager::Instance();
    drav::IUiViewEvent* event = drav::IUiDocumentViewManager::Get()->GetUiViewEvent();
    ASSERT_NE(event, nullptr);
    RecordingHandler first;
    RecordingHandler second;
    EXPECT_TRUE(event->AddHandler(&first));
    EXPECT_FALSE(event->AddHandler(&first));
    EXPECT_TRUE(event->AddHandler(&second));
    auto gone = drav::MakeOwner<RecordingHandler>();
    EXPECT_TRUE(event->AddHandler(gone.get()));
    // This handler is destroyed without being removed, so the event must skip it when it next
    // fires.
    gone.reset();

    drav::UiView* a = m_scene.m_pUiView;
    drav::UiView* b = m_scene.m_opUiDocument->CreateUiView(m_scene.m_pPlanView, 200, 100, 1.0);
    manager->SetCurrentUiView(a);
    EXPECT_EQ(drav::IUiDocumentViewManager::Get()->GetCurrentUiView(), a);
    // Making a view current also makes its document current.
    EXPECT_EQ(drav::IUiDocumentViewManager::Get()->GetCurrentUiDocument(), m_scene.m_opUiDocument.get());
    // Activating the view that is already current changes nothing and must not send an event.
    manager->SetCurrentUiView(a);
    // Switching sends two events in a fixed order: the old view is deactivating first, then the
    // new one is activated.
    manager->SetCurrentUiView(b);
    // The second handler leaves before the view is closed, so its expected list is the full one
    // without the final Closing entry.
    EXPECT_TRUE(event->RemoveHandler(&second));
    EXPECT_FALSE(event->RemoveHandler(&second));
    ASSERT_TRUE(m_scene.m_opUiDocument->CloseUiView(b));
    EXPECT_FALSE(m_scene.m_opUiDocument->CloseUiView(b));

    // Four events in all. Closing the current view sends Closing alone, with no Deactivating
    // before it.
    const std::vector<Received> all = {{drav::UiViewEventType::Activated, a},
                                       {drav::UiViewEventType::Deactivating, a},
                                       {drav::UiViewEventType::Activated, b},
                                       {drav::UiViewEventType::Closing, b}};
    EXPECT_EQ(first.received, all);
    EXPECT_EQ(second.received, std::vector<Received>(all.begin(), all.end() - 1));
    // The handler is a local variable, so it has to leave the shared event before the test
    // returns.
    event->RemoveHandler(&first);
}

TEST_F(UiViewTest, ClosedViewIsNoLongerLiveNorCurrent) {
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(m_scene.m_pUiView);
    drav::WeakPtr<drav::IUiView> weak(m_scene.m_pUiView);
    ASSERT_TRUE(weak.IsLive());

    // Closing ends the view's life, so from here on the scene's raw pointer to it must not be
    // used; the weak pointer is what can still be asked.
    ASSERT_TRUE(m_scene.m_opUiDocument->CloseUiView(m_scene.m_pUiView));
    EXPECT_FALSE(weak.IsLive());
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(drav::IUiDocumentViewManager::Get()->GetCurrentUiView(), nullptr);

    drav::WeakPtr<drav::IUiDocument> weakDocument(m_scene.m_opUiDocument.get());
    // Destroying the document must clear it from the manager too; it had become current together
    // with its view at the start.
    m_scene.m_opUiDocument.reset();
    EXPECT_FALSE(weakDocument.IsLive());
    EXPECT_EQ(drav::IUiDocumentViewManager::Get()->GetCurrentUiDocument(), nullptr);
}

}  // namespace
