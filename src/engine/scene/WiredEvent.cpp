/*
 * Connects events in templates to actions that components expose by name. Reading resolves each
 * wire's text to a component and a name, and fails if no such component exposes it. The function
 * itself is looked up again at each emission through `Actions::Find`, which has the component list
 * its actions and keeps the first with the wanted name.
 */
#include "engine/scene/WiredEvent.h"

#include "engine/scene/Entity.h"

namespace Engine {
namespace {

std::pair<Ref<Component>, std::string> ReadWire(const JsonReader& in) {
    const std::string text = in.String();
    const std::size_t colon = text.find(':');
    // Without a colon, `npos + 1` wraps round to 0 and the name is the whole text.
    const std::string name = text.substr(colon + 1);
    const auto exposes = [&](Object& object) { return bool(Actions::Find(dynamic_cast<Component&>(object), name)); };

    AssetContext& context = Require(in.Assets());
    if (colon == std::string::npos) {
        if (Object* target = context.FindAbove(exposes)) {
            return {dynamic_cast<Component*>(target), name};
        }
    } else if (Object* entity = context.FindInTemplate(text.substr(0, colon), &Is<Entity>)) {
        // The first component on the entity that exposes the name is taken.
        for (const auto& component : dynamic_cast<Entity&>(*entity).Components()) {
            if (exposes(*component)) {
                return {component, name};
            }
        }
    }
    in.Fail(fmt::format("Unknown handler '{}'", text));
}

} // namespace

std::function<void()> Actions::Find(Component& component, std::string_view name) {
    Actions actions;
    actions._component = &component;
    actions._wanted = name;
    component.Expose(actions);
    return std::move(actions._found);
}

void WiredEvent::Emit() const {
    // A copy, since an action may destroy the component that this event belongs to.
    const WiredEvent event = *this;
    for (const auto& [component, name] : event._wires) {
        // A wire whose component has been destroyed is passed over.
        if (component) {
            Actions::Find(*component, name)();
        }
    }
    event.Signal::Emit();
}

void WiredEvent::EmitGuarded() const {
    const WiredEvent event = *this;
    for (const auto& [component, name] : event._wires) {
        if (component) {
            Guarded(Actions::Find(*component, name));
        }
    }
    event.Signal::EmitGuarded();
}

void Codec<WiredEvent>::Read(WiredEvent& event, const JsonReader& in, FieldOptions) {
    // Wires from the template replace those already there; they do not add to them.
    event._wires.clear();
    if (in.Kind() == JsonKind::Array) {
        in.ForEachElement([&](const JsonReader& element) { event._wires.push_back(ReadWire(element)); });
    } else {
        event._wires.push_back(ReadWire(in));
    }
}

void Codec<WiredEvent>::Copy(const WiredEvent& from, WiredEvent& to, Cloner& cloner) {
    // Only the wires are copied; callbacks connected to the original stay with it. The wires still
    // point at the original's components until the loop passes each through the cloner.
    to._wires = from._wires;
    for (auto& [component, name] : to._wires) {
        component = dynamic_cast<Component*>(cloner.Remap(component.Get()));
    }
}

} // namespace Engine
