#pragma once

#include <vector>

#include "DevService/EventHandlerList.h"
#include "Pick/ISelection.h"

namespace drav {

class Document;

// The in-memory selection: nodes of the current UI document's elements. Tests that select restore an empty
// selection.
class Selection final : public ISelection {
public:
    static Selection* Instance();

    const GraphicsNodeReferenceSet& GetGraphicsNodeReferences() const override { return m_references; }
    ISelectionChangeEvent* GetSelectionChangeEvent() override { return &m_event; }

    // Replaces the selection, dropping empty and repeated references, then raises one change event.
    void SetGraphicsNodeReferences(std::vector<OwnerPtr<IGraphicsNodeReference>> references);
    // Empties the selection, then raises one change event.
    void Clear() { SetGraphicsNodeReferences({}); }
    // Elements deleted from the current UI document leave the selection, which then raises one change
    // event; deletions from other documents, or of elements not selected, change nothing.
    void OnElementsDeleted(const Document& document, const std::vector<ElementId>& ids);

private:
    class SelectionChangeEvent final : public ISelectionChangeEvent {
    public:
        bool AddHandler(ISelectionChangeEventHandler* handler) override { return m_handlers.Add(handler); }
        bool RemoveHandler(ISelectionChangeEventHandler* handler) override {
            return m_handlers.Remove(handler);
        }
        void Raise(ISelectionChangeEventArgs* args) const { m_handlers.Raise(args); }

    private:
        EventHandlerList<ISelectionChangeEventHandler> m_handlers;
    };

    void RaiseChange() const;

    GraphicsNodeReferenceSet m_references;
    SelectionChangeEvent m_event;
};

}  // namespace drav
