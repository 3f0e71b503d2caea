#pragma once

#include "engine/core/Object.h"
#include "engine/events/Event.h"

#include <functional>
#include <vector>

namespace Engine {

/// One object's handler of one event type. The object and `Index` identify it.
struct EventHandler {
    Ref<Object> Target;
    /// Its place in the object's `Subscribe`.
    int Index = 0;
    std::string_view Type;
    int Priority = 0;
    std::function<void(Object&, Event&)> Invoke;
};

/// What `Object::Subscribe` fills: `on(ItemEvent::CHANGED, &Pawnshop::OnItemChanged);`.
class Handlers {
public:
    static std::vector<EventHandler> Of(Object& target);

    /// The method takes the event, as its own class, or nothing. A coroutine takes it by value. Lower priorities run
    /// first.
    template <class Result, class Class, class... Parameter>
    void operator()(std::string_view type, Result (Class::*method)(Parameter...), int priority = 0) {
        Add(type, priority, Invoker<Class, Parameter...>(method));
    }

    template <class Result, class Class, class... Parameter>
    void operator()(std::string_view type, Result (Class::*method)(Parameter...) const, int priority = 0) {
        Add(type, priority, Invoker<Class, Parameter...>(method));
    }

private:
    template <class Class, class... Parameter, class Method>
    static auto Invoker(Method method) {
        static_assert(sizeof...(Parameter) <= 1, "A handler takes the event, or nothing.");
        return [method](Object& target, [[maybe_unused]] Event& event) {
            static_cast<void>(
                (dynamic_cast<Class&>(target).*method)(Checked<std::remove_cvref_t<Parameter>>(event)...));
        };
    }

    template <class Expected>
    static Expected& Checked(Event& event) {
        auto* expected = dynamic_cast<Expected*>(&event);
        if (!expected) {
            ThrowWrongClass(LabelOf<Expected>());
        }
        return *expected;
    }

    [[noreturn]] static void ThrowWrongClass(std::string_view expected);
    void Add(std::string_view type, int priority, std::function<void(Object&, Event&)> invoke);

    Ref<Object> _target;
    std::vector<EventHandler> _handlers;
};

} // namespace Engine
