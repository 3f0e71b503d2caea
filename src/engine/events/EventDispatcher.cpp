/*
 * Keeps each handler in `_register`, found by target and index, and in a list for its event type,
 * sorted for dispatch. Adding and removing change both, and reach the list through `Writable`,
 * which copies it if a dispatch still holds it. Handlers may therefore add, remove or dispatch
 * while an event is under way.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/core/Log.h"

namespace Engine {

bool EventDispatcher::AddListener(EventHandler handler) {
    Object& target = *handler.Target;
    // Makes an empty slot for a new key, so a filled one means that the handler is registered
    // already.
    auto& registration = _register[{handler.Target.Identity(), handler.Index}];
    if (registration) {
        return false;
    }
    // `handler` is moved from here, so what follows reads the registration instead.
    registration = std::make_shared<Registration>(std::move(handler), dynamic_cast<IEventListener*>(&target),
                                                  target.HasOwnLifetime() ? nullptr : target.weak_from_this().lock(),
                                                  ++_lastOrder);

    List& list = Writable(registration->handler.Type);
    const int priority = registration->handler.Priority;
    // The upper bound puts the entry after those of equal priority, which keeps `order` ascending
    // among them: a new 0 in 0, 0, 5 goes third.
    list.entries.insert(std::ranges::upper_bound(list.entries, priority, {}, &Entry::priority),
                        {priority, registration->order, registration});
    ++list.live;
    return true;
}

void EventDispatcher::RemoveListener(const EventHandler& handler) {
    // The extracted node keeps the registration alive to the end, even when `handler` is a
    // reference into it.
    const auto found = _register.extract({handler.Target.Identity(), handler.Index});
    if (!found) {
        return;
    }
    const Registration& registration = *found.mapped();
    List& list = Writable(registration.handler.Type);
    const auto key = [](const Entry& entry) { return std::pair(entry.priority, entry.order); };
    // Gaps keep their priority and order, so the list stays sorted for this search.
    const auto entry =
        std::ranges::lower_bound(list.entries, std::pair(registration.handler.Priority, registration.order), {}, key);
    if (entry != list.entries.end() && entry->registration == found.mapped()) {
        entry->registration.reset();
        --list.live;
    }
    // Closing up waits until gaps clearly outnumber live entries, so that removing many handlers
    // does not shift the list each time. With 3 live, it happens above 14 entries.
    if (list.entries.size() > 2 * list.live + 8) {
        std::erase_if(list.entries, [](const Entry& gap) { return !gap.registration; });
    }
}

EventDispatcher::List& EventDispatcher::Writable(std::string_view type) {
    auto found = _listeners.find(type);
    if (found == _listeners.end()) {
        found = _listeners.emplace(std::string(type), std::make_shared<List>()).first;
    } else if (found->second.use_count() > 1) {
        // The dispatch keeps the old list through its own pointer, and later changes go to the
        // copy.
        auto copy = std::make_shared<List>(*found->second);
        std::erase_if(copy->entries, [](const Entry& gap) { return !gap.registration; });
        found->second = std::move(copy);
    }
    return *found->second;
}

void EventDispatcher::Dispatch(Event& event) {
    const auto found = _listeners.find(event.Type());
    if (found == _listeners.end()) {
        return;
    }
    // A handler may let go of the last owner of this dispatcher.
    const auto alive = weak_from_this().lock();
    // Holding this pointer is what raises the use count that `Writable` looks at.
    const auto snapshot = found->second;
    for (const Entry& entry : snapshot->entries) {
        if (entry.registration && Deliver(*entry.registration, event) && event.IsPropagationStopped()) {
            return;
        }
    }
}

void EventDispatcher::Clear() {
    // Gathered first, because removing erases from the map that the loop goes over.
    std::vector<std::shared_ptr<Registration>> dead;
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

// The target is tested first, since `listener` points into it and is valid only while it lives.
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
        // Holds the target for the length of the call, should the handler drop its last other
        // owner.
        const auto alive = registration.handler.Target.Lock();
        registration.handler.Invoke(*registration.handler.Target, event);
    } catch (...) {
        Log::Error("[EventDispatcher] Exception while dispatching event: \"{}\"", event.Type());
        Log::Exception();
    }
    // A handler that threw counts as having run, so a stop it asked for still holds.
    return true;
}

} // namespace Engine
