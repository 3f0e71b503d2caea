#pragma once

#include "engine/core/Signal.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What `Component::Expose` fills.
class Actions {
public:
    /// Empty when the component has no such action.
    static std::function<void()> Find(Component& component, std::string_view name);

    template <class Result, class Class>
    void operator()(std::string_view name, Result (Class::*method)()) {
        if (name == _wanted && !_found) {
            _found = Weakly(dynamic_cast<Class*>(_component), method);
        }
    }

private:
    Component* _component = nullptr;
    std::string_view _wanted;
    std::function<void()> _found;
};

/// A signal that a template can wire to actions: "GoMeta" is the nearest component, on this entity or above it, that
/// exposes that name; "Panel/Tabs:Next" is one on that entity. A list wires several.
class WiredEvent : public Signal<> {
public:
    /// The wired actions, then the connected callbacks.
    void Emit() const;
    void EmitGuarded() const;

private:
    friend struct Codec<WiredEvent>;

    std::vector<std::pair<Ref<Component>, std::string>> _wires;
};

template <>
struct Codec<WiredEvent> {
    static void Read(WiredEvent& event, const JsonReader& in, FieldOptions);
    static void Copy(const WiredEvent& from, WiredEvent& to, Cloner& cloner);
};

} // namespace Engine
