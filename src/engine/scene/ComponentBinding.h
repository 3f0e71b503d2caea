#pragma once

#include "engine/core/Enums.h"
#include "engine/scene/Component.h"

namespace Engine {

class Container;

BOOST_DEFINE_ENUM_CLASS(BindingKind, Self, AllInterfaces, AllInterfacesAndSelf, BaseType)

/// Puts components of a scene or template into the container:
/// `"ComponentBinding": { "components": ["Camera"], "id": "CameraUI" }` names classes on its own entity.
class ComponentBinding final : public Component {
    ENGINE_TYPE(ComponentBinding, Component)

    void Describe(Fields& field) override;

    /// Does nothing while disabled. A listed component that is missing gives a warning.
    void Bind(Container& container) const;

    std::vector<const TypeInfo*> Components;
    std::string Identifier;
    BindingKind Kind = BindingKind::AllInterfacesAndSelf;
};

} // namespace Engine
