#include "engine/events/EventDispatcher.h"

#include "engine/core/Log.h"

namespace Engine {

bool EventDispatcher::AddListener(EventHandler handler) {
    Object& target = *handler.Target;
    auto& registration = _register[{handler.Target.Identity(), handler.Index}];
    if (registration) {
        return false;
    }
    registration = std::make_shared<Registration>(std::move(handler), dynamic_cast<IEventListener*>(&target),
                                                  target.HasOwnLifetime() ? nullptr : target.weak_from_this().lock());

    auto& shared = _listeners[std::string(registration->handler.Type)];
    auto list = shared ? std::make_shared<List>(*shared) : std::make_shared<List>();
    const auto priorityOf = [](const auto& entry) { return entry->handler.Priority; };
    list->insert(std::ranges::upper_bound(*list, priorityOf(registration), {}, priorityOf), registration);
    shared = std::move(list);
    return true;
}

void EventDispatcher::RemoveListener(const EventHandler& handler) {
    const auto entry = _register.extract({handler.Target.Identity(), handler.Index});
    if (entry) {
        auto& shared = _listeners.find(entry.mapped()->handler.Type)->second;
        auto list = std::make_shared<List>(*shared);
        std::erase(*list, entry.mapped());
        shared = std::move(list);
    }
}

void EventDispatcher::Dispatch(Event& event) {
    const auto found = _listeners.find(event.Type());
    if (found == _listeners.end()) {
        return;
    }
    const auto alive = weak_from_this().lock();
    const auto snapshot = found->second;
    for (const auto& registration : *snapshot) {
        if (Deliver(*registration, event) && event.IsPropagationStopped()) {
            return;
        }
    }
}

void EventDispatcher::Clear() {
    List dead;
    for (const auto& [key, registration] : _register) {
        Guarded([&] {
            if (IsDead(*registration)) {
                dead.push_back(registration);
            }
        });
    }
    for (const auto& registration : dead) {
        RemoveListener(registration->handler);
    }
}

bool EventDispatcher::IsDead(const Registration& registration) {
    return !registration.handler.Target || (registration.listener && registration.listener->IsListenerKilled());
}

bool EventDispatcher::Deliver(const Registration& registration, Event& event) {
    try {
        if (IsDead(registration)) {
            RemoveListener(registration.handler);
            return false;
        }
        if (registration.listener && !registration.listener->IsListenerActive()) {
            return false;
        }
        const auto alive = registration.handler.Target.Lock();
        registration.handler.Invoke(*registration.handler.Target, event);
    } catch (...) {
        Log::Error("[EventDispatcher] Exception while dispatching event: \"{}\"", event.Type());
        Log::Exception();
    }
    return true;
}

} // namespace Engine
