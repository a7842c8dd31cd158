#pragma once

#include <string>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"

namespace drav {

class IElement;

// A model document: it owns its elements.
class IDocument : public IObject {
    DRAV_ROOT_OBJECT_KIND(IDocument)
public:
    virtual ~IDocument() = default;

    // The element with that id; null when absent.
    virtual IElement* GetElement(const ElementId& id) const = 0;
    // Removes the element and every element it owns. False, with a reason in `errorText`, when refused.
    virtual bool DeleteElement(const ElementId& id, std::wstring& errorText) = 0;
    virtual void GetRuntimeId(RuntimeId& runtimeId) const = 0;

    // The document's kind, asked in this order by those who act on document events.
    virtual bool IsLinkedDocument() const = 0;
    virtual bool IsProjectDocument() const = 0;
    virtual bool IsFamilyDocument() const = 0;
};

}  // namespace drav
