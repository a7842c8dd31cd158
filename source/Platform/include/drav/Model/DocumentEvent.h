#pragma once

#include <vector>

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/IObject.h"

namespace drav {

class IDocument;

enum class DocumentEventType : int {
    Opened = 1,
    Closing = 2,
    Saved = 3,
    Reloaded = 4,
};

class IDocumentEventArgs : public IObject {
    DRAV_ROOT_OBJECT_KIND(IDocumentEventArgs)
public:
    virtual ~IDocumentEventArgs() = default;
    virtual int GetEventType() const = 0;
    virtual IDocument* GetDocument() const = 0;
};

// Base of the handlers of document events.
class IDocumentEventHandler : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(IDocumentEventHandler)
public:
    virtual ~IDocumentEventHandler() = default;
    virtual void On(IDocumentEventArgs* args) = 0;
};

// Delivers document events synchronously to its handlers, in the order they were added.
class IDocumentEvent {
public:
    virtual ~IDocumentEvent() = default;
    // Adding a handler that is already there keeps one.
    virtual bool AddHandler(IDocumentEventHandler* handler) = 0;
    virtual bool RemoveHandler(IDocumentEventHandler* handler) = 0;
};

}  // namespace drav
