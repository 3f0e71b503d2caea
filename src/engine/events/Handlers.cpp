/*
 * Collects an object's handlers by having its `Subscribe` fill a temporary list.
 */
#include "engine/events/Handlers.h"

namespace Engine {

std::vector<EventHandler> Handlers::Of(Object& target) {
    Handlers handlers;
    handlers._target = target;
    target.Subscribe(handlers);
    return std::move(handlers._handlers);
}

void Handlers::ThrowWrongClass(std::string_view expected) {
    throw ArgumentError("The event is no {}.", expected);
}

void Handlers::Add(std::string_view type, int priority, std::function<void(Object&, Event&)> invoke) {
    // The index is the count so far, so it stays the same only while `Subscribe` adds handlers in
    // the same order.
    _handlers.push_back({_target, int(_handlers.size()), type, priority, std::move(invoke)});
}

} // namespace Engine
