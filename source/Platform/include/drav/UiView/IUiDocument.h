#pragma once

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/IObject.h"

namespace drav {

class IDocument;

// A document as the user interface shows it, in any number of views.
class IUiDocument : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(IUiDocument)
public:
    virtual ~IUiDocument() = default;
    // Null when there is none.
    virtual IDocument* GetDbDocument() const = 0;
    // Redraws the document's views; true also rebuilds their graphics first.
    virtual void UpdateView(bool regenerate) = 0;
};

}  // namespace drav
