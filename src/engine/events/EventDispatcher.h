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
    };
    using List = std::vector<std::shared_ptr<Registration>>;

    static bool IsDead(const Registration& registration);
    /// False when the handler was passed over.
    bool Deliver(const Registration& registration, Event& event);

    /// A list is replaced rather than changed, so a dispatch needs no copy of it.
    std::unordered_map<std::string, std::shared_ptr<const List>, TextHash, std::equal_to<>> _listeners;
    std::map<std::pair<const void*, int>, std::shared_ptr<Registration>> _register;
};

} // namespace Engine
