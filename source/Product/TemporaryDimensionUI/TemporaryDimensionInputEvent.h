#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "DevService/WeakReferenceable.h"
#include "Foundation/Any.h"

namespace qv {

// What the value editor works for and, in an input event, what was typed.
struct TemporaryDimensionEditorInput {
    // The id of the UI view the editor works in.
    std::int32_t uiViewId = -1;
    // In an input event: std::pair<drav::ElementId, double>, the dimension typed into and the value.
    drav::any value;
};

class TemporaryDimensionInputEventArgs {
public:
    // What `type` means to the receiver: 0 the value changed while the edit goes on, 1 the entry finished.
    TemporaryDimensionInputEventArgs(int type, TemporaryDimensionEditorInput input)
        : m_type(type), m_input(std::move(input)) {}

    int GetType() const { return m_type; }
    const TemporaryDimensionEditorInput& GetInput() const { return m_input; }

private:
    int m_type;
    TemporaryDimensionEditorInput m_input;
};

// Held weakly by the event, so a handler may go away while subscribed.
class ITemporaryDimensionInputEventHandler : public drav::WeakReferenceable {
public:
    virtual ~ITemporaryDimensionInputEventHandler() = default;
    virtual void On(TemporaryDimensionInputEventArgs* args) = 0;
};

class ITemporaryDimensionInputEvent {
public:
    virtual ~ITemporaryDimensionInputEvent() = default;
    // Adding a handler that is already there keeps one; false for null.
    virtual bool AddHandler(ITemporaryDimensionInputEventHandler* handler) = 0;
    // False when the handler was not there.
    virtual bool RemoveHandler(ITemporaryDimensionInputEventHandler* handler) = 0;
};

// The editor's event: calls the handlers' On in the order they were added.
class TemporaryDimensionInputEvent final : public ITemporaryDimensionInputEvent,
                                           public drav::WeakReferenceable {
public:
    bool AddHandler(ITemporaryDimensionInputEventHandler* handler) override;
    bool RemoveHandler(ITemporaryDimensionInputEventHandler* handler) override;

    // A handler may remove handlers or destroy the event (and the editor holding it): a removed handler is
    // not called any more, and nothing of a destroyed event is touched again.
    void Raise(TemporaryDimensionInputEventArgs& args);

private:
    bool IsSubscribed(const ITemporaryDimensionInputEventHandler* handler) const;

    std::vector<drav::WeakPtr<ITemporaryDimensionInputEventHandler>> m_handlers;
};

}  // namespace qv
