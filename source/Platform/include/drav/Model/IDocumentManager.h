#pragma once

#include <string>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/OwnerPtr.h"

namespace drav {

class IDocument;
class IDocumentEvent;

// The open documents of the process.
class IDocumentManager {
public:
    static IDocumentManager* Get();
    virtual ~IDocumentManager() = default;

    // The open document with that run-time id; null when none.
    virtual IDocument* GetDocumentByRuntimeId(const RuntimeId& runtimeId) const = 0;
    // Null when the platform offers no document event source.
    virtual IDocumentEvent* GetDocumentEvent() = 0;
};

}  // namespace drav
