#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Model/Element.h"
#include "Model/IDocument.h"

namespace drav {

class ParameterDefinitionLibrary;

// Watches a document's elements; owned by the document it watches.
class IDocumentObserver : public IObject {
    DRAV_ROOT_OBJECT_KIND(IDocumentObserver)
public:
    virtual ~IDocumentObserver() = default;
    virtual void OnElementAdded(const IElement* element) = 0;
    virtual void OnElementChanged(const IElement* element) = 0;
    // Before the element goes.
    virtual void OnElementDeleting(const IElement* element) = 0;
};

// The in-memory document. Element ids are unique in it and never reused.
class Document final : public IDocument {
    DRAV_OBJECT_KIND(Document, IDocument)
public:
    explicit Document(RuntimeId runtimeId);
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    IElement* GetElement(const ElementId& id) const override;
    // Deleted elements of the current UI document also leave the selection (Selection::OnElementsDeleted).
    bool DeleteElement(const ElementId& id, std::wstring& errorText) override;
    void GetRuntimeId(RuntimeId& runtimeId) const override { runtimeId = m_runtimeId; }
    bool IsLinkedDocument() const override { return m_linked; }
    bool IsProjectDocument() const override { return m_project; }
    bool IsFamilyDocument() const override { return m_family; }

    // Takes the element, gives it the next id and returns it.
    template <class T>
    T* AddElement(OwnerPtr<T> element) {
        static_assert(std::is_base_of_v<ElementCore, T> && std::is_base_of_v<IElement, T>,
                      "documents hold drav::Element<...> objects");
        T* added = element.get();
        Adopt(OwnerPtr<IElement>(std::move(element)), added);
        return added;
    }
    // Every element, in id order.
    void ForEachElement(const std::function<void(const IElement*)>& visit) const;
    std::size_t GetElementCount() const { return m_elements.size(); }

    // Makes DeleteElement refuse that id with the given reason.
    void RefuseDeletion(const ElementId& id, const std::wstring& errorText);
    void SetLinkedDocument(bool linked) { m_linked = linked; }
    void SetProjectDocument(bool project) { m_project = project; }
    void SetFamilyDocument(bool family) { m_family = family; }

    void AddObserver(OwnerPtr<IDocumentObserver> observer);
    template <class T>
    T* FindObserver() const {
        for (const OwnerPtr<IDocumentObserver>& observer : m_observers) {
            if (T* found = QueryAs<T>(observer.get())) {
                return found;
            }
        }
        return nullptr;
    }
    void NotifyElementChanged(const IElement* element) const;

    ParameterDefinitionLibrary& GetParameterDefinitionLibrary() const { return *m_opParameterLibrary; }

    // Names of the user transactions committed on this document, in order.
    const std::vector<std::wstring>& GetCommittedTransactions() const { return m_committedTransactions; }
    void RecordCommittedTransaction(const std::wstring& name) { m_committedTransactions.push_back(name); }

private:
    struct Entry {
        OwnerPtr<IElement> element;
        ElementCore* core;
    };
    void Adopt(OwnerPtr<IElement> element, ElementCore* core);
    // The element and, before it, everything it owns, depth first; each id once.
    void CollectOwnedTree(const ElementId& id, std::vector<ElementId>& ids) const;

    RuntimeId m_runtimeId;
    std::int64_t m_nextElementId = 1;
    std::map<ElementId, Entry> m_elements;
    // The same elements by id: the lookup that everything asks for, many times a mouse move.
    std::unordered_map<ElementId, IElement*> m_elementIndex;
    std::map<ElementId, std::wstring> m_refusedDeletions;
    std::vector<OwnerPtr<IDocumentObserver>> m_observers;
    OwnerPtr<ParameterDefinitionLibrary> m_opParameterLibrary;
    std::vector<std::wstring> m_committedTransactions;
    bool m_linked = false;
    bool m_project = true;
    bool m_family = false;
};

}  // namespace drav
