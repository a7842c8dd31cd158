#pragma once

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/IObject.h"

namespace drav {

class IUiView;

// What IUiViewEventArgs::GetType answers.
struct UiViewEventType {
    static constexpr int Activated = 2;     // the view has become the current one
    static constexpr int Deactivating = 3;  // the view is about to stop being the current one
    static constexpr int Closing = 6;       // the view is about to be closed (destroyed)
};

class IUiViewEventArgs : public IObject {
    DRAV_ROOT_OBJECT_KIND(IUiViewEventArgs)
public:
    virtual ~IUiViewEventArgs() = default;
    // One of UiViewEventType, or any kind a test raises.
    virtual int GetType() const = 0;
    // The view the event concerns; may be null.
    virtual IUiView* GetUiView() const = 0;
};

// Base of the handlers of UI-view events.
class IUiViewEventHandler : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(IUiViewEventHandler)
public:
    virtual ~IUiViewEventHandler() = default;
    virtual void On(IUiViewEventArgs* args) = 0;
};

// Delivers UI-view events synchronously to its handlers, in the order they were added; a destroyed handler
// is skipped.
class IUiViewEvent {
public:
    virtual ~IUiViewEvent() = default;
    // False, and nothing added, for a null handler or one already there.
    virtual bool AddHandler(IUiViewEventHandler* handler) = 0;
    virtual bool RemoveHandler(IUiViewEventHandler* handler) = 0;
};

}  // namespace drav
