#pragma once

#include <set>

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"

namespace drav {

// The selected graphics nodes, each once, ordered by what they designate.
using GraphicsNodeReferenceSet = std::set<OwnerPtr<IGraphicsNodeReference>, GraphicsNodeReferenceLess>;

// Tells that the selection changed; the new selection is read from ISelection.
class ISelectionChangeEventArgs : public IObject {
    DRAV_ROOT_OBJECT_KIND(ISelectionChangeEventArgs)
public:
    virtual ~ISelectionChangeEventArgs() = default;
};

// Base of the handlers of selection changes.
class ISelectionChangeEventHandler : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(ISelectionChangeEventHandler)
public:
    virtual ~ISelectionChangeEventHandler() = default;
    virtual void On(ISelectionChangeEventArgs* args) = 0;
};

// Delivers selection changes synchronously to its handlers, in the order they were added; a destroyed
// handler is skipped.
class ISelectionChangeEvent {
public:
    virtual ~ISelectionChangeEvent() = default;
    // False, and nothing added, for a null handler or one already there.
    virtual bool AddHandler(ISelectionChangeEventHandler* handler) = 0;
    virtual bool RemoveHandler(ISelectionChangeEventHandler* handler) = 0;
};

// The user's current selection, one for the process.
class ISelection {
public:
    // Never null.
    static ISelection* Get();
    virtual ~ISelection() = default;

    virtual const GraphicsNodeReferenceSet& GetGraphicsNodeReferences() const = 0;
    virtual ISelectionChangeEvent* GetSelectionChangeEvent() = 0;
};

}  // namespace drav
