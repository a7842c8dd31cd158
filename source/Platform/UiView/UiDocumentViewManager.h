#pragma once

#include "DevService/EventHandlerList.h"
#include "drav/DevService/WeakReferenceable.h"
#include "drav/UiView/IUiDocument.h"
#include "drav/UiView/IUiDocumentViewManager.h"
#include "drav/UiView/IUiView.h"
#include "drav/UiView/UiViewEvent.h"

namespace drav {

// The in-memory manager. It holds the current view and document weakly: a closed view or a destroyed
// document is current no longer.
class UiDocumentViewManager final : public IUiDocumentViewManager {
public:
    static UiDocumentViewManager* Instance();

    IUiView* GetCurrentUiView() const override { return m_currentUiView.Get(); }
    IUiDocument* GetCurrentUiDocument() const override { return m_currentUiDocument.Get(); }
    IUiViewEvent* GetUiViewEvent() override { return &m_event; }

    // Makes the view current, and its UI document with it. When another view was current, it first gets
    // UiViewEventType::Deactivating; then the new view gets UiViewEventType::Activated. Null leaves no view
    // current (nor a document) after deactivating the one that was.
    void SetCurrentUiView(IUiView* view);
    // Makes the document current without touching the current view (null: none).
    void SetCurrentUiDocument(IUiDocument* document) { m_currentUiDocument = document; }

    // Delivers an event of any kind about any view (null included) to the handlers.
    void RaiseUiViewEvent(int type, IUiView* view);

private:
    class UiViewEvent final : public IUiViewEvent {
    public:
        bool AddHandler(IUiViewEventHandler* handler) override { return m_handlers.Add(handler); }
        bool RemoveHandler(IUiViewEventHandler* handler) override { return m_handlers.Remove(handler); }
        void Raise(IUiViewEventArgs* args) const { m_handlers.Raise(args); }

    private:
        EventHandlerList<IUiViewEventHandler> m_handlers;
    };

    WeakPtr<IUiView> m_currentUiView;
    WeakPtr<IUiDocument> m_currentUiDocument;
    UiViewEvent m_event;
};

}  // namespace drav
