#pragma once

#include <unordered_map>
#include <utility>

#include "Model/Document.h"
#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/OwnerPtr.h"

namespace qv {

// What is derived from a document's elements and asked for on every mouse move (curves, frames), kept per
// element until the element changes or goes: the document tells its observers of both. `Derived` declares
// its own object kind, so that each cache is found as itself among the document's observers.
template <class Derived, class Entry>
class ElementDataCache : public drav::IDocumentObserver {
public:
    // The document's cache, attached on first use.
    static Derived& Of(drav::Document& document) {
        if (Derived* cache = document.FindObserver<Derived>()) {
            return *cache;
        }
        drav::OwnerPtr<Derived> cache = drav::MakeOwner<Derived>();
        Derived& attached = *cache;
        document.AddObserver(std::move(cache));
        return attached;
    }
    // The cache of the element's document; null for an element outside an in-memory document.
    static Derived* Of(const drav::IElement& element) {
        drav::Document* document = drav::QueryAs<drav::Document>(element.GetDocument());
        return document != nullptr ? &Of(*document) : nullptr;
    }

    void OnElementAdded(const drav::IElement*) override {}
    void OnElementChanged(const drav::IElement* element) override { Forget(*element); }
    void OnElementDeleting(const drav::IElement* element) override { Forget(*element); }

    // The element's entry, default-made on first use.
    Entry& Get(const drav::IElement& element) { return m_entries[IdOf(element)]; }

private:
    static drav::ElementId IdOf(const drav::IElement& element) {
        drav::ElementId id;
        element.GetElementId(id);
        return id;
    }
    void Forget(const drav::IElement& element) { m_entries.erase(IdOf(element)); }

    std::unordered_map<drav::ElementId, Entry> m_entries;
};

}  // namespace qv
