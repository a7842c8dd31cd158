/*
 * Tests the model views themselves, without a window: how plan and elevation views set up their
 * axes, and which elements they show. An element is shown if it belongs to the view's document, is
 * not hidden and reaches into the depth range measured along the view direction from the origin.
 * The tests therefore put segments just inside and just outside the limits. Each test creates its
 * views and elements in the document of a new scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Constants.h"
#include "Math/Vector3dUtils.h"
#include "ViewTestScene.h"

namespace {

using drav::Vector3d;

void ExpectNear(const Vector3d& actual, const Vector3d& expected) {
    EXPECT_TRUE(drav::Vector3dUtils::IsEqual(actual, expected, drav::Constants::LENGTH_EPS))
        << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ")";
}

struct ViewFrame {
    Vector3d x;
    Vector3d y;
    Vector3d direction;
    Vector3d origin;
};

// The view returns its vectors through output parameters; gathering them lets a test compare the
// whole frame at once.
ViewFrame FrameOf(const drav::IModelView& view) {
    ViewFrame frame;
    view.GetViewXAxis(frame.x);
    view.GetViewYAxis(frame.y);
    view.GetViewDirection(frame.direction);
    view.GetOrigin(frame.origin);
    return frame;
}

class ModelViewTest : public ::testing::Test {
protected:
    viewtest::ViewScene m_scene;
};

TEST_F(ModelViewTest, PlanViewLooksDownOnItsLevelWithWorldAxes) {
    drav::ModelView* view = drav::ModelView::CreatePlanView(m_scene.m_pDocument, 3200.0);
    ASSERT_NE(view, nullptr);
    // The view is an element of the document and can be found by its id, so the returned pointer
    // is not the caller's to delete.
    EXPECT_EQ(drav::QueryAs<drav::IModelView>(m_scene.m_pDocument->GetElement(qvtest::IdOf(view))), view);
    EXPECT_EQ(view->GetViewType(), drav::ModelViewType::Plan);
    const ViewFrame frame = FrameOf(*view);
    ExpectNear(frame.x, Vector3d::UnitX());
    ExpectNear(frame.y, Vector3d::UnitY());
    ExpectNear(frame.direction, -Vector3d::UnitZ());
    // X, Y and the reversed direction form a right-handed frame, so the direction points away from
    // the viewer into the scene.
    ExpectNear(frame.x.Cross(frame.y), -frame.direction);
    EXPECT_DOUBLE_EQ(frame.origin.Z(), 3200.0);

    drav::OwnerPtr<drav::IPlane> plane;
    view->GetWorkPlane(plane);
    ASSERT_TRUE(plane);
    Vector3d planeOrigin;
    Vector3d normal;
    plane->GetOrigin(planeOrigin);
    plane->GetNormal(normal);
    ExpectNear(planeOrigin, frame.origin);
    ExpectNear(normal, Vector3d::UnitZ());

    // The plane still holds the one from before, so this also shows that an unavailable work plane
    // clears the output instead of leaving the old value.
    view->SetWorkPlaneAvailable(false);
    view->GetWorkPlane(plane);
    EXPECT_FALSE(plane);
}

TEST_F(ModelViewTest, ElevationViewLooksAlongTheHorizontalPartOfItsDirection) {
    drav::ModelView* view =
        drav::ModelView::CreateElevationView(m_scene.m_pDocument, {0.0, -5000.0, 0.0}, {0.0, 2.0, 1.0});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewType(), drav::ModelViewType::Elevation);
    const ViewFrame frame = FrameOf(*view);
    // The direction (0, 2, 1) loses its z part and is scaled to length 1, giving (0, 1, 0).
    ExpectNear(frame.direction, Vector3d::UnitY());
    ExpectNear(frame.y, Vector3d::UnitZ());
    ExpectNear(frame.x, Vector3d::UnitX());
    ExpectNear(frame.x.Cross(frame.y), -frame.direction);

    // A vertical direction has no horizontal part to look along, and neither has a zero one, so no
    // view is created.
    EXPECT_EQ(drav::ModelView::CreateElevationView(m_scene.m_pDocument, {}, {0.0, 0.0, -1.0}), nullptr);
    EXPECT_EQ(drav::ModelView::CreateElevationView(m_scene.m_pDocument, {}, {}), nullptr);
    EXPECT_EQ(drav::ModelView::CreateElevationView(nullptr, {}, Vector3d::UnitY()), nullptr);
    EXPECT_EQ(drav::ModelView::CreatePlanView(nullptr, 0.0), nullptr);
}

// The plan view of the level at 0 shows depths [-3000, 1000]: z from 3000 down to -1000.
TEST_F(ModelViewTest, ViewShowsElementsReachingIntoItsDepthRangeUnlessHidden) {
    struct Case {
        const char* name;
        double bottom;
        double top;
        bool shown;
    };
    // Both limits are inclusive: touching 3000 or -1000 is enough, and half a millimetre beyond is
    // not. The last case has both ends outside the range and still counts, so overlap decides and
    // not the end points.
    const Case cases[] = {
        {"on the level", 0.0, 2800.0, true},
        {"touching the top", 3000.0, 3500.0, true},
        {"touching the bottom", -1500.0, -1000.0, true},
        {"above", 3000.5, 4000.0, false},
        {"below", -2000.0, -1000.5, false},
        {"through the whole range", -5000.0, 5000.0, true},
    };
    for (const Case& c : cases) {
        const drav::Instance* element = m_scene.AddSegment({0.0, 0.0, c.bottom}, {100.0, 0.0, c.top});
        std::wstring text;
        EXPECT_EQ(m_scene.m_pPlanView->CheckElement(element, text), c.shown) << c.name;
        // The text is filled exactly when the element is refused, so an empty text goes with being
        // shown.
        EXPECT_EQ(text.empty(), c.shown) << c.name;
    }

    const drav::Instance* element = m_scene.AddSegment({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0});
    std::wstring text;
    m_scene.m_pPlanView->SetElementHidden(qvtest::IdOf(element), true);
    EXPECT_FALSE(m_scene.m_pPlanView->CheckElement(element, text));
    m_scene.m_pPlanView->SetElementHidden(qvtest::IdOf(element), false);
    EXPECT_TRUE(m_scene.m_pPlanView->CheckElement(element, text));

    // Without graphics there is nothing to lie outside the range.
    const drav::Instance* bare =
        m_scene.m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(viewtest::kCategory));
    EXPECT_TRUE(m_scene.m_pPlanView->CheckElement(bare, text));
    EXPECT_FALSE(m_scene.m_pPlanView->CheckElement(nullptr, text));

    // This segment has the same coordinates as one that was shown above; it is refused because it
    // belongs to another document.
    viewtest::ViewScene other;
    const drav::Instance* foreign = other.AddSegment({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0});
    EXPECT_FALSE(m_scene.m_pPlanView->CheckElement(foreign, text));
}

TEST_F(ModelViewTest, ElevationViewShowsWhatLiesInFrontOfItsOrigin) {
    drav::ModelView* view =
        drav::ModelView::CreateElevationView(m_scene.m_pDocument, {0.0, -5000.0, 0.0}, Vector3d::UnitY());
    // Looking along +Y from y = -5000, depths 0 to 10000 cover y from -5000 to 5000. The segment
    // at y = -6000 has depth -1000 and the one at 5001 has depth 10001, so both fall outside.
    ASSERT_TRUE(view->SetDepthRange({0.0, 10000.0}));
    // A range whose end lies before its start is rejected, and the checks below rely on the
    // earlier one still being in force.
    EXPECT_FALSE(view->SetDepthRange({10.0, 0.0}));
    std::wstring text;
    EXPECT_TRUE(view->CheckElement(m_scene.AddSegment({0.0, 0.0, 0.0}, {0.0, 0.0, 3000.0}), text));
    EXPECT_FALSE(view->CheckElement(m_scene.AddSegment({0.0, -6000.0, 0.0}, {100.0, -6000.0, 0.0}), text));
    EXPECT_FALSE(view->CheckElement(m_scene.AddSegment({0.0, 5001.0, 0.0}, {100.0, 5001.0, 0.0}), text));
}

}  // namespace
