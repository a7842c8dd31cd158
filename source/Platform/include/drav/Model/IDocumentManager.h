#pragma once

#include <string>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/OwnerPtr.h"

namespace drav {

class IDocument;
class IDocumentEvent;
class Document;

// The open documents of the process.
class IDocumentManager {
public:
    static IDocumentManager* Get();
    virtual ~IDocumentManager() = default;

    // The open document with that run-time id; null when none.
    virtual IDocument* GetDocumentByRuntimeId(const RuntimeId& runtimeId) const = 0;
    // Null when the platform offers no document event source.
    virtual IDocumentEvent* GetDocumentEvent() = 0;

    // Opens a new empty document with a fresh run-time id and tells the handlers.
    virtual Document* CreateDocument() = 0;
    // Tells the handlers that the document closes (event 2), then closes it.
    virtual bool CloseDocument(const RuntimeId& runtimeId) = 0;
    // Sends an event of any type about an open document.
    virtual void RaiseDocumentEvent(int eventType, IDocument* document) = 0;
    // While off, GetDocumentEvent answers null.
    virtual void SetDocumentEventAvailable(bool available) = 0;
};

}  // namespace drav
