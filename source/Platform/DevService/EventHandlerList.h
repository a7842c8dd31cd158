#pragma once

#include <algorithm>
#include <vector>

#include "drav/DevService/WeakReferenceable.h"

namespace drav {

// The handlers of one event, held weakly: a handler may be destroyed while subscribed, and is then skipped.
template <class Handler>
class EventHandlerList {
public:
    // False, and nothing added, for a null handler or one already there.
    bool Add(Handler* handler) {
        if (handler == nullptr || Find(handler) != m_handlers.end()) {
            return false;
        }
        m_handlers.emplace_back(handler);
        return true;
    }

    bool Remove(Handler* handler) {
        auto found = Find(handler);
        if (handler == nullptr || found == m_handlers.end()) {
            return false;
        }
        m_handlers.erase(found);
        return true;
    }

    // Synchronously, in the order the handlers were added. Handlers added or removed by a handler take
    // effect from the next event.
    template <class Args>
    void Raise(Args* args) const {
        const std::vector<WeakPtr<Handler>> handlers = m_handlers;
        for (const WeakPtr<Handler>& handler : handlers) {
            if (Handler* live = handler.Get()) {
                live->On(args);
            }
        }
    }

private:
    typename std::vector<WeakPtr<Handler>>::iterator Find(const Handler* handler) {
        return std::find_if(m_handlers.begin(), m_handlers.end(),
                            [handler](const WeakPtr<Handler>& h) { return h.Get() == handler; });
    }

    std::vector<WeakPtr<Handler>> m_handlers;
};

}  // namespace drav
