/*
 * Tracks the current view with its UI document and passes view events to handlers. A switch keeps
 * a fixed order: the old view is announced as deactivating while it is still current, then both
 * fields change, then the new view is announced as activated.
 */
#include "UiView/UiDocumentViewManager.h"

namespace drav {

namespace {

class UiViewEventArgs final : public IUiViewEventArgs {
    DRAV_OBJECT_KIND(UiViewEventArgs, IUiViewEventArgs)
public:
    UiViewEventArgs(int type, IUiView* view) : m_type(type), m_pView(view) {}
    int GetType() const override { return m_type; }
    IUiView* GetUiView() const override { return m_pView; }

private:
    int m_type;
    IUiView* m_pView;
};

}  // namespace

IUiDocumentViewManager* IUiDocumentViewManager::Get() {
    return UiDocumentViewManager::Instance();
}

UiDocumentViewManager* UiDocumentViewManager::Instance() {
    // Never destroyed, like the selection: objects held in statics may still reset the current view when
    // they go.
    static UiDocumentViewManager* const manager = new UiDocumentViewManager();
    return manager;
}

void UiDocumentViewManager::SetCurrentUiView(IUiView* view) {
    IUiView* previous = m_currentUiView.Get();
    // Setting the current view again raises nothing.
    if (previous == view) {
        return;
    }
    if (previous != nullptr) {
        RaiseUiViewEvent(UiViewEventType::Deactivating, previous);
    }
    m_currentUiView = view;
    m_currentUiDocument = view != nullptr ? view->GetUiDocument() : nullptr;
    if (view != nullptr) {
        RaiseUiViewEvent(UiViewEventType::Activated, view);
    }
}

void UiDocumentViewManager::RaiseUiViewEvent(int type, IUiView* view) {
    // The arguments live on this stack frame, so a handler must not keep the pointer after it
    // returns.
    UiViewEventArgs args(type, view);
    m_event.Raise(&args);
}

}  // namespace drav
