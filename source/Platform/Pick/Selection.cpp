/*
 * Holds the process-wide set of selected node references and notifies handlers of changes. Both
 * ways of changing it edit the set first and raise the event last, so a handler that reads the
 * selection sees the new contents.
 */
#include "Pick/Selection.h"

#include <algorithm>
#include <utility>

#include "Model/Document.h"
#include "UiView/UiDocument.h"
#include "UiView/UiDocumentViewManager.h"

namespace drav {

namespace {

class SelectionChangeEventArgs final : public ISelectionChangeEventArgs {
    DRAV_OBJECT_KIND(SelectionChangeEventArgs, ISelectionChangeEventArgs)
};

// Compares document addresses; with no current UI document the answer is false.
bool IsCurrentDocument(const Document& document) {
    const UiDocument* current =
        QueryAs<const UiDocument>(UiDocumentViewManager::Instance()->GetCurrentUiDocument());
    return current != nullptr && current->GetDocument() == &document;
}

}  // namespace

ISelection* ISelection::Get() {
    return Selection::Instance();
}

Selection* Selection::Instance() {
    // Never destroyed, so that objects held in statics (a scene builder in a benchmark) may still clear it
    // when they go.
    static Selection* const selection = new Selection();
    return selection;
}

// The event is raised even when the new contents equal the old, so clearing an empty selection
// also notifies.
void Selection::SetGraphicsNodeReferences(std::vector<OwnerPtr<IGraphicsNodeReference>> references) {
    m_references.clear();
    for (OwnerPtr<IGraphicsNodeReference>& reference : references) {
        if (reference) {
            m_references.insert(std::move(reference));
        }
    }
    RaiseChange();
}

void Selection::OnElementsDeleted(const Document& document, const std::vector<ElementId>& ids) {
    if (!IsCurrentDocument(document)) {
        return;
    }
    const std::size_t before = m_references.size();
    // One element can have several references here, so the scan goes on after a match. The
    // iterator erase returns replaces the one it invalidated.
    for (auto reference = m_references.begin(); reference != m_references.end();) {
        ElementId id;
        (*reference)->GetElementId(id);
        reference = std::find(ids.begin(), ids.end(), id) != ids.end() ? m_references.erase(reference)
                                                                       : std::next(reference);
    }
    if (m_references.size() != before) {
        RaiseChange();
    }
}

void Selection::RaiseChange() const {
    SelectionChangeEventArgs args;
    m_event.Raise(&args);
}

}  // namespace drav
