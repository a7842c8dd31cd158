#include "Model/DocumentManager.h"

#include <map>

#include "DevService/EventHandlerList.h"
#include "Model/Document.h"
#include "drav/Model/DocumentEvent.h"

namespace drav {

namespace {

class DocumentEventArgs final : public IDocumentEventArgs {
    DRAV_OBJECT_KIND(DocumentEventArgs, IDocumentEventArgs)
public:
    DocumentEventArgs(int eventType, IDocument* document) : m_eventType(eventType), m_pDocument(document) {}
    int GetEventType() const override { return m_eventType; }
    IDocument* GetDocument() const override { return m_pDocument; }

private:
    int m_eventType;
    IDocument* m_pDocument;
};

class DocumentEvent final : public IDocumentEvent {
public:
    bool AddHandler(IDocumentEventHandler* handler) override { return m_handlers.Add(handler); }
    bool RemoveHandler(IDocumentEventHandler* handler) override { return m_handlers.Remove(handler); }
    void Raise(IDocumentEventArgs& args) const { m_handlers.Raise(&args); }

private:
    EventHandlerList<IDocumentEventHandler> m_handlers;
};

class InMemoryDocumentManager final : public DocumentManager {
public:
    IDocument* GetDocumentByRuntimeId(const RuntimeId& runtimeId) const override {
        auto found = m_documents.find(runtimeId);
        return found != m_documents.end() ? found->second.get() : nullptr;
    }

    IDocumentEvent* GetDocumentEvent() override { return m_eventAvailable ? &m_event : nullptr; }

    Document* CreateDocument() override {
        const RuntimeId runtimeId = m_nextRuntimeId++;
        Document* document =
            m_documents.emplace(runtimeId, MakeOwner<Document>(runtimeId)).first->second.get();
        RaiseDocumentEvent(static_cast<int>(DocumentEventType::Opened), document);
        return document;
    }

    bool CloseDocument(const RuntimeId& runtimeId) override {
        auto found = m_documents.find(runtimeId);
        if (found == m_documents.end()) {
            return false;
        }
        RaiseDocumentEvent(static_cast<int>(DocumentEventType::Closing), found->second.get());
        m_documents.erase(runtimeId);
        return true;
    }

    void RaiseDocumentEvent(int eventType, IDocument* document) override {
        DocumentEventArgs args(eventType, document);
        m_event.Raise(args);
    }

    void SetDocumentEventAvailable(bool available) override { m_eventAvailable = available; }

private:
    // Run-time ids are never reused within the process, so a stale id never finds another document.
    RuntimeId m_nextRuntimeId = 1;
    std::map<RuntimeId, OwnerPtr<Document>> m_documents;
    DocumentEvent m_event;
    bool m_eventAvailable = true;
};

}  // namespace

DocumentManager* DocumentManager::Get() {
    // Never destroyed: the platform outlives the libraries loaded into it, whose statics may still
    // unsubscribe from its events when they go.
    static DocumentManager* const manager = new InMemoryDocumentManager();
    return manager;
}

IDocumentManager* IDocumentManager::Get() {
    return DocumentManager::Get();
}

}  // namespace drav
