#pragma once

#include "drav/Model/IDocumentManager.h"

namespace drav {

class Document;

// The in-memory document manager behind IDocumentManager::Get, with what only the stand-in offers: opening
// and closing documents, raising document events, and a fault knob for the event source.
class DocumentManager : public IDocumentManager {
public:
    // The same object as IDocumentManager::Get.
    static DocumentManager* Get();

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
