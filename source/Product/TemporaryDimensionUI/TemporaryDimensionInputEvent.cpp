/*
 * Keeps weak pointers to handlers and calls them in the order they were added. Raise walks a copy
 * of the list but checks each entry against the current one, so handlers may change the
 * subscriptions or destroy the event during a call.
 */
#include "qv/TemporaryDimensionUI/TemporaryDimensionInputEvent.h"

#include <algorithm>

namespace qv {

bool TemporaryDimensionInputEvent::IsSubscribed(const ITemporaryDimensionInputEventHandler* handler) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [handler](const auto& subscribed) { return subscribed.Get() == handler; });
}

bool TemporaryDimensionInputEvent::AddHandler(ITemporaryDimensionInputEventHandler* handler) {
    if (handler == nullptr) {
        return false;
    }
    if (!IsSubscribed(handler)) {
        // Dead entries are dropped only here, when a new handler comes in, so the other methods
        // must cope with them.
        m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                        [](const auto& subscribed) { return !subscribed.IsLive(); }),
                         m_handlers.end());
        m_handlers.emplace_back(handler);
    }
    return true;
}

bool TemporaryDimensionInputEvent::RemoveHandler(ITemporaryDimensionInputEventHandler* handler) {
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(), [handler](const auto& subscribed) {
        return subscribed.Get() == handler;
    });
    // The null test matters because an entry whose handler is gone also yields null and would
    // match.
    if (handler == nullptr || found == m_handlers.end()) {
        return false;
    }
    m_handlers.erase(found);
    return true;
}

void TemporaryDimensionInputEvent::Raise(TemporaryDimensionInputEventArgs& args) {
    const drav::WeakPtr<TemporaryDimensionInputEvent> self(this);
    // Changes to m_handlers during a call would invalidate a loop over it. A handler added
    // meanwhile waits for the next Raise.
    const std::vector<drav::WeakPtr<ITemporaryDimensionInputEventHandler>> handlers = m_handlers;
    for (const auto& handler : handlers) {
        // Must precede IsSubscribed, which reads m_handlers. If the first handler removes the
        // second, the copy still holds the second but IsSubscribed skips it.
        if (!self.IsLive()) {
            return;
        }
        if (handler.IsLive() && IsSubscribed(handler.Get())) {
            handler->On(&args);
        }
    }
}

}  // namespace qv
