#pragma once

#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector3d.h"
#include "drav/UiView/IUiDocument.h"
#include "drav/UiView/IUiView.h"

namespace drav {

class Document;
class ModelView;
class UiDocument;

// The in-memory UI view. Its state is a centre (the world point shown at the middle of the viewport), the
// world width of one pixel, the viewport size in pixels, and the camera of its model view: the camera
// looks along the model view's direction with the model view's Y axis as up. Screen coordinates run from
// the top-left corner, x to the right and y downwards.
//
// The view finds its model view in its document by id each time: once the model view is deleted, the view
// has neither model view nor camera.
class UiView final : public IUiView {
    DRAV_OBJECT_KIND(UiView, IUiView)
public:
    // A pick in the view reaches this many pixels beyond its rectangle.
    static constexpr int PICK_APERTURE_PIXELS = 2;

    // Made by UiDocument::CreateUiView.
    UiView(UiDocument* uiDocument, const ElementId& modelViewId, int id, int viewportWidth,
           int viewportHeight, double worldWidthOfPixel, const Vector3d& centre);
    ~UiView() override;
    UiView(const UiView&) = delete;
    UiView& operator=(const UiView&) = delete;

    IUiDocument* GetUiDocument() const override;
    IModelView* GetModelView() const override;
    ICanvas* GetCanvas() const override;
    int GetId() const override { return m_id; }
    int GetViewportWidth() const override { return m_viewportWidth; }
    int GetViewportHeight() const override { return m_viewportHeight; }
    OwnerPtr<IViewerContext> GetCurrentViewerContext() const override;
    const std::vector<ElementId>& GetHiddenElementIds() const override;

    // The model view whatever the knob says; null once it is gone from the document.
    const ModelView* FindModelView() const;
    const Vector3d& GetCentre() const { return m_centre; }
    double GetWorldWidthOfPixel() const { return m_worldWidthOfPixel; }

    // Panning and zooming. The setters refuse, changing nothing, a width or size that is not positive.
    void SetCentre(const Vector3d& centre) { m_centre = centre; }
    bool SetWorldWidthOfPixel(double worldWidthOfPixel);
    bool SetViewportSize(int width, int height);

    // Fault knobs: while off, the matching accessor answers null (or WorldPositionToWorldRay does).
    void SetUiDocumentAvailable(bool available) { m_uiDocumentAvailable = available; }
    void SetModelViewAvailable(bool available) { m_modelViewAvailable = available; }
    void SetCanvasAvailable(bool available) { m_canvasAvailable = available; }
    void SetCameraAvailable(bool available) { m_cameraAvailable = available; }
    void SetViewerContextAvailable(bool available) { m_viewerContextAvailable = available; }
    void SetWorldRayAvailable(bool available) { m_worldRayAvailable = available; }
    bool IsWorldRayAvailable() const { return m_worldRayAvailable; }

private:
    class Canvas;

    UiDocument* m_pUiDocument;
    ElementId m_modelViewId;
    int m_id;
    int m_viewportWidth;
    int m_viewportHeight;
    double m_worldWidthOfPixel;
    Vector3d m_centre;
    OwnerPtr<Canvas> m_opCanvas;
    bool m_uiDocumentAvailable = true;
    bool m_modelViewAvailable = true;
    bool m_canvasAvailable = true;
    bool m_cameraAvailable = true;
    bool m_viewerContextAvailable = true;
    bool m_worldRayAvailable = true;
};

// The in-memory UI document: it owns its views.
class UiDocument final : public IUiDocument {
    DRAV_OBJECT_KIND(UiDocument, IUiDocument)
public:
    explicit UiDocument(Document* document) : m_pDocument(document) {}
    // Destroys the views that are still open, without events.
    ~UiDocument() override;
    UiDocument(const UiDocument&) = delete;
    UiDocument& operator=(const UiDocument&) = delete;

    IDocument* GetDbDocument() const override;
    // Recorded only: nothing is drawn.
    void UpdateView(bool regenerate) override { ++m_updateViewCounts[regenerate ? 1 : 0]; }

    // The document whatever the knob says.
    Document* GetDocument() const { return m_pDocument; }
    // How many times UpdateView was called with that argument.
    int GetUpdateViewCount(bool regenerate) const { return m_updateViewCounts[regenerate ? 1 : 0]; }

    // A new view of `modelView` centred on the model view's origin. Null for a model view that is not an
    // element of this document, or a size or pixel width that is not positive.
    UiView* CreateUiView(const ModelView* modelView, int viewportWidth, int viewportHeight,
                         double worldWidthOfPixel);
    // Raises UiViewEventType::Closing for the view, then destroys it. False for a view not of this document.
    bool CloseUiView(UiView* view);

    // Fault knob: while off, GetDbDocument answers null.
    void SetDbDocumentAvailable(bool available) { m_dbDocumentAvailable = available; }

private:
    Document* m_pDocument;
    std::vector<OwnerPtr<UiView>> m_views;
    int m_updateViewCounts[2] = {0, 0};
    bool m_dbDocumentAvailable = true;
};

}  // namespace drav
