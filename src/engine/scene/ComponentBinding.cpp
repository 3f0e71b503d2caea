/*
 * Binds listed components of the owning entity into a container. Each listed type is looked up
 * among the entity's components, and `Kind` then narrows the binding.
 */
#include "engine/scene/ComponentBinding.h"

#include "engine/core/Text.h"
#include "engine/fields/Fields.h"
#include "engine/injection/Container.h"
#include "engine/scene/Entity.h"

namespace Engine {

void ComponentBinding::Describe(Fields& field) {
    field("components", Components);
    field("id", Identifier);
    field("kind", Kind);
}

void ComponentBinding::Bind(Container& container) const {
    if (!IsEnabled()) {
        return;
    }
    if (Components.empty()) {
        Log::Warning("[ComponentBinding] '{}' lists no component", Owner().Name());
    }
    for (const TypeInfo* type : Components) {
        const auto& present = Owner().Components();
        // `IsA` also accepts derived classes, and the first match in the entity's order wins;
        // further components of the type are not bound.
        const auto found = std::ranges::find_if(present, [type](const auto& c) { return c->GetType().IsA(*type); });
        if (found == present.end()) {
            Log::Warning("[ComponentBinding] '{}' has no {}", Owner().Name(), type->Name());
            continue;
        }
        Binding& binding = container.BindObject(*found).WithId(IsBlank(Identifier) ? "" : Identifier);
        // A binding starts with both the class and its interfaces, so each kind takes away what it
        // does not want: `Self` drops the interfaces, and `AllInterfacesAndSelf` changes nothing.
        switch (Kind) {
        case BindingKind::Self: binding.WithoutInterfaces(); break;
        case BindingKind::AllInterfaces: binding.WithoutClass(); break;
        case BindingKind::AllInterfacesAndSelf: break;
        case BindingKind::BaseType: binding.WithoutClass().WithoutInterfaces().AsBase(); break;
        }
    }
}

} // namespace Engine
