/*
 * Opens and closes views of a document and answers their camera, hidden element and pick tolerance
 * queries. A view keeps the id of its model view and looks it up for each query, whereas its
 * centre is copied from the model view's origin once, at creation. The UI document owns its views,
 * and each view points back to it, so a view must not outlive its UI document.
 */
#include "UiView/UiDocument.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Model/Document.h"
#include "Model/ModelView.h"
#include "UiView/UiDocumentViewManager.h"
#include "drav/UiView/UiViewEvent.h"

namespace drav {

namespace {

class ViewerContext final : public IViewerContext {
public:
    explicit ViewerContext(double pickTolerance) : m_pickTolerance(pickTolerance) {}
    double GetPickTolerance() const override { return m_pickTolerance; }

private:
    double m_pickTolerance;
};

// Ids are never reused in the process, so a stale id never names another view.
int g_nextUiViewId = 1;

}  // namespace

// The canvas is its own camera: both read the view's model view.
class UiView::Canvas final : public ICanvas, public ICamera {
public:
    explicit Canvas(const UiView* view) : m_pView(view) {}

    // Null while the camera knob is off or once the model view is gone. A camera fetched earlier
    // then still answers, with zero vectors if the model view is gone.
    ICamera* GetCamera() const override {
        return m_pView->m_cameraAvailable && m_pView->FindModelView() != nullptr ? const_cast<Canvas*>(this)
                                                                                 : nullptr;
    }
    void GetDirection(Vector3d& direction) const override {
        const ModelView* modelView = m_pView->FindModelView();
        direction = Vector3d::Zero();
        if (modelView != nullptr) {
            modelView->GetViewDirection(direction);
        }
    }
    void GetUpDirection(Vector3d& upDirection) const override {
        const ModelView* modelView = m_pView->FindModelView();
        upDirection = Vector3d::Zero();
        if (modelView != nullptr) {
            modelView->GetViewYAxis(upDirection);
        }
    }

private:
    const UiView* m_pView;
};

// The canvas receives this view before construction has finished, so its constructor may store the
// pointer but not query the view through it.
UiView::UiView(UiDocument* uiDocument, const ElementId& modelViewId, int id, int viewportWidth,
               int viewportHeight, double worldWidthOfPixel, const Vector3d& centre)
    : m_pUiDocument(uiDocument),
      m_modelViewId(modelViewId),
      m_id(id),
      m_viewportWidth(viewportWidth),
      m_viewportHeight(viewportHeight),
      m_worldWidthOfPixel(worldWidthOfPixel),
      m_centre(centre),
      m_opCanvas(MakeOwner<Canvas>(this)) {}

UiView::~UiView() = default;

IUiDocument* UiView::GetUiDocument() const {
    return m_uiDocumentAvailable ? m_pUiDocument : nullptr;
}

IModelView* UiView::GetModelView() const {
    return m_modelViewAvailable ? const_cast<ModelView*>(FindModelView()) : nullptr;
}

ICanvas* UiView::GetCanvas() const {
    return m_canvasAvailable ? m_opCanvas.get() : nullptr;
}

OwnerPtr<IViewerContext> UiView::GetCurrentViewerContext() const {
    if (!m_viewerContextAvailable) {
        return nullptr;
    }
    // At 0.5 world units per pixel the tolerance is 2 * 0.5 = 1.0. The context holds that number,
    // so zooming later does not alter a context already handed out.
    return MakeOwner<ViewerContext>(PICK_APERTURE_PIXELS * m_worldWidthOfPixel);
}

const std::vector<ElementId>& UiView::GetHiddenElementIds() const {
    // The result is returned by reference, so the empty fallback has to outlive the call.
    static const std::vector<ElementId> none;
    const ModelView* modelView = FindModelView();
    return modelView != nullptr ? modelView->GetHiddenElementIds() : none;
}

// Goes through GetDocument, which ignores the document knob, and relies on CreateUiView making no
// view when the document is null.
const ModelView* UiView::FindModelView() const {
    return QueryAs<ModelView>(m_pUiDocument->GetDocument()->GetElement(m_modelViewId));
}

bool UiView::SetWorldWidthOfPixel(double worldWidthOfPixel) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with zero and negatives. Infinity passes that test and needs the second one.
    if (!(worldWidthOfPixel > 0.0) || !std::isfinite(worldWidthOfPixel)) {
        return false;
    }
    m_worldWidthOfPixel = worldWidthOfPixel;
    return true;
}

bool UiView::SetViewportSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    m_viewportWidth = width;
    m_viewportHeight = height;
    return true;
}

UiDocument::~UiDocument() = default;

IDocument* UiDocument::GetDbDocument() const {
    return m_dbDocumentAvailable ? m_pDocument : nullptr;
}

UiView* UiDocument::CreateUiView(const ModelView* modelView, int viewportWidth, int viewportHeight,
                                 double worldWidthOfPixel) {
    if (modelView == nullptr || m_pDocument == nullptr || modelView->GetDocument() != m_pDocument ||
        viewportWidth <= 0 || viewportHeight <= 0 || !(worldWidthOfPixel > 0.0) ||
        !std::isfinite(worldWidthOfPixel)) {
        return nullptr;
    }
    ElementId modelViewId;
    modelView->GetElementId(modelViewId);
    Vector3d origin;
    modelView->GetOrigin(origin);
    // The vector holds owner pointers, so the address returned below stays valid when later views
    // make it grow.
    m_views.push_back(MakeOwner<UiView>(this, modelViewId, g_nextUiViewId++, viewportWidth, viewportHeight,
                                        worldWidthOfPixel, origin));
    return m_views.back().get();
}

bool UiDocument::CloseUiView(UiView* view) {
    auto find = [this, view] {
        return std::find_if(m_views.begin(), m_views.end(),
                            [view](const OwnerPtr<UiView>& open) { return open.get() == view; });
    };
    if (view == nullptr || find() == m_views.end()) {
        return false;
    }
    // The view is still open and listed while handlers run, so they can query it.
    UiDocumentViewManager::Instance()->RaiseUiViewEvent(UiViewEventType::Closing, view);
    // Looked up again: a handler may have closed other views meanwhile.
    auto found = find();
    if (found != m_views.end()) {
        // Taken out of the list before it is destroyed, so the view's destructor runs at the end
        // of this block, after the erase.
        OwnerPtr<UiView> closing = std::move(*found);
        m_views.erase(found);
    }
    return true;
}

}  // namespace drav
