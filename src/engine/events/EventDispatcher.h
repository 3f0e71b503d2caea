#pragma once

#include "engine/core/Text.h"
#include "engine/events/Handlers.h"

#include <map>
#include <unordered_map>

namespace Engine {

/// The bus on which modules tell each other what happened. The project container owns the only one, and containers
/// register and remove the handlers of the objects they inject.
class EventDispatcher final : public Object {
    ENGINE_TYPE(EventDispatcher, Object)

    /// False, with nothing changed, when it is registered already. The bus keeps the target alive, unless that has a
    /// lifetime of its own.
    bool AddListener(EventHandler handler);
    void RemoveListener(const EventHandler& handler);

    /// Calls the handlers at once, by ascending priority and then in the order of registration. It goes by the
    /// handlers as they were when it began. What one throws is logged, and the rest still run.
    void Dispatch(Event& event);
    void Dispatch(Event&& event) { Dispatch(event); }
    /// Dispatches a `SignalEvent`.
    void Dispatch(std::string_view signal) { Dispatch(SignalEvent(signal)); }

    /// Purges the handlers of destroyed and killed listeners, and no others.
    void Clear();

private:
    struct Registration {
        EventHandler handler;
        IEventListener* listener;
        std::shared_ptr<Object> keptAlive;
        /// Its place among the handlers of its priority.
        std::uint64_t order = 0;
    };
    /// By priority, then by order. A removed handler leaves a gap, which keeps its place until the list is closed up.
    struct Entry {
        int priority;
        std::uint64_t order;
        std::shared_ptr<Registration> registration;
    };
    struct List {
        std::vector<Entry> entries;
        std::size_t live = 0;
    };

    static bool IsDead(const Registration& registration);
    /// False when the handler was passed over.
    bool Deliver(const Registration& registration, Event& event);

    /// The list of that type, copied first while a dispatch goes over it, so that the dispatch goes on over the list as
    /// it began; changed in place while none does.
    List& Writable(std::string_view type);

    std::unordered_map<std::string, std::shared_ptr<List>, TextHash, std::equal_to<>> _listeners;
    std::uint64_t _lastOrder = 0;
    std::map<std::pair<const void*, int>, std::shared_ptr<Registration>> _register;
};

} // namespace Engine
