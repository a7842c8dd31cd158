#include "Model/Document.h"

#include <algorithm>

#include "Model/Parameters.h"
#include "Pick/Selection.h"

namespace drav {

IDocument* ElementCore::GetDocumentInterface() const {
    return m_pDocument;
}

void ElementCore::NotifyChanged(const IElement* element) const {
    if (m_pDocument != nullptr) {
        m_pDocument->NotifyElementChanged(element);
    }
}

Document::Document(RuntimeId runtimeId)
    : m_runtimeId(runtimeId), m_opParameterLibrary(MakeOwner<ParameterDefinitionLibrary>()) {}

Document::~Document() {
    // Observers watch elements; they go first so that nothing reports on a half-destroyed document.
    m_observers.clear();
    m_elementIndex.clear();
    m_elements.clear();
}

IElement* Document::GetElement(const ElementId& id) const {
    auto found = m_elementIndex.find(id);
    return found != m_elementIndex.end() ? found->second : nullptr;
}

void Document::Adopt(OwnerPtr<IElement> element, ElementCore* core) {
    core->m_pDocument = this;
    core->m_id = ElementId(m_nextElementId++);
    IElement* added = element.get();
    m_elementIndex.emplace(core->m_id, added);
    m_elements.emplace(core->m_id, Entry{std::move(element), core});
    for (const OwnerPtr<IDocumentObserver>& observer : m_observers) {
        observer->OnElementAdded(added);
    }
}

void Document::CollectOwnedTree(const ElementId& id, std::vector<ElementId>& ids) const {
    auto found = m_elements.find(id);
    if (found == m_elements.end() || std::find(ids.begin(), ids.end(), id) != ids.end()) {
        return;
    }
    for (const ElementId& owned : found->second.core->GetOwnedElementIds()) {
        CollectOwnedTree(owned, ids);
    }
    ids.push_back(id);
}

bool Document::DeleteElement(const ElementId& id, std::wstring& errorText) {
    auto refused = m_refusedDeletions.find(id);
    if (refused != m_refusedDeletions.end()) {
        errorText = refused->second;
        return false;
    }
    if (m_elementIndex.find(id) == m_elementIndex.end()) {
        errorText = L"element not found";
        return false;
    }
    std::vector<ElementId> ids;
    CollectOwnedTree(id, ids);
    for (const ElementId& doomed : ids) {
        auto entry = m_elements.find(doomed);
        for (const OwnerPtr<IDocumentObserver>& observer : m_observers) {
            observer->OnElementDeleting(entry->second.element.get());
        }
        // Out of the map before it is destroyed, so that its destructor sees a consistent document.
        OwnerPtr<IElement> element = std::move(entry->second.element);
        m_elementIndex.erase(doomed);
        m_elements.erase(entry);
    }
    // Told once every element is gone, so that the selection's handlers see a consistent document.
    Selection::Instance()->OnElementsDeleted(*this, ids);
    return true;
}

void Document::ForEachElement(const std::function<void(const IElement*)>& visit) const {
    for (const auto& [id, entry] : m_elements) {
        visit(entry.element.get());
    }
}

void Document::RefuseDeletion(const ElementId& id, const std::wstring& errorText) {
    m_refusedDeletions[id] = errorText;
}

void Document::AddObserver(OwnerPtr<IDocumentObserver> observer) {
    m_observers.push_back(std::move(observer));
}

void Document::NotifyElementChanged(const IElement* element) const {
    for (const OwnerPtr<IDocumentObserver>& observer : m_observers) {
        observer->OnElementChanged(element);
    }
}

}  // namespace drav
