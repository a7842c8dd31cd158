/*
 * Converts between screen pixels and world space for a view. Each function first asks the
 * interface for its concrete UiView, and the two that need a camera frame also ask for its
 * ModelView. A view of another kind, a null view or a missing model view yields zero or an empty
 * pointer.
 */
#include "drav/UiView/UiViewUtility.h"

#include "Model/ModelView.h"
#include "UiView/UiDocument.h"

namespace drav {

double UiViewUtility::ComputeWorldWidthFromPixel(const IUiView* view, int pixels) {
    const UiView* uiView = QueryAs<UiView>(view);
    return uiView != nullptr ? pixels * uiView->GetWorldWidthOfPixel() : 0.0;
}

Vector3d UiViewUtility::ScreenPositionToWorldPosition(const IUiView* view, int x, int y, float depth) {
    const UiView* uiView = QueryAs<UiView>(view);
    const ModelView* modelView = uiView != nullptr ? uiView->FindModelView() : nullptr;
    if (modelView == nullptr) {
        return Vector3d::Zero();
    }
    Vector3d xAxis;
    Vector3d yAxis;
    Vector3d direction;
    Vector3d origin;
    modelView->GetViewXAxis(xAxis);
    modelView->GetViewYAxis(yAxis);
    modelView->GetViewDirection(direction);
    modelView->GetOrigin(origin);
    const double pixel = uiView->GetWorldWidthOfPixel();
    // Pixels are measured from the viewport's centre, with y subtracted because screen rows grow
    // downwards: in an 800 x 600 viewport, (600, 150) lies 200 pixels along xAxis and 150 along
    // yAxis.
    const Vector3d onScreen = uiView->GetCentre() + xAxis * ((x - uiView->GetViewportWidth() / 2.0) * pixel) +
                              yAxis * ((uiView->GetViewportHeight() / 2.0 - y) * pixel);
    const Intervald& range = modelView->GetDepthRange();
    const double wanted = range.GetMin() + depth * (range.GetMax() - range.GetMin());
    // Slides along the view direction only: for range 0 to 100 and depth 0.25, a point at distance
    // 10 moves by 15.
    return onScreen + direction * (wanted - (onScreen - origin).Dot(direction));
}

OwnerPtr<ILine3d> UiViewUtility::WorldPositionToWorldRay(const IUiView* view, const Vector3d& point) {
    const UiView* uiView = QueryAs<UiView>(view);
    const ModelView* modelView = uiView != nullptr ? uiView->FindModelView() : nullptr;
    if (modelView == nullptr || !uiView->IsWorldRayAvailable()) {
        return nullptr;
    }
    Vector3d direction;
    Vector3d origin;
    modelView->GetViewDirection(direction);
    modelView->GetOrigin(origin);
    OwnerPtr<ILine3d> ray = ILine3d::Create(point, point + direction);
    const double depth = (point - origin).Dot(direction);
    const Intervald& range = modelView->GetDepthRange();
    // Parameter 0 is at the point, so range 0 to 100 with depth 30 becomes -30 to 70.
    ray->SetRange(range.GetMin() - depth, range.GetMax() - depth);
    return ray;
}

}  // namespace drav
