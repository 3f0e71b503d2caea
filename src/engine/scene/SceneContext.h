#pragma once

#include "engine/injection/Installer.h"
#include "engine/scene/WiredEvent.h"

namespace Engine {

/// Gives a scene its container, which lives as long as this component. When it is created it runs the scene
/// installers and its own, takes in every `ComponentBinding`, and injects all entities but an earlier scene's
/// survivors. Components that come before it in the scene are therefore created before they are injected, the others
/// after.
class SceneContext final : public Component {
    ENGINE_TYPE(SceneContext, Component)

    void Describe(Fields& field) override;

    /// Null before it is created.
    const std::shared_ptr<Container>& GetContainer() const { return _container; }

    /// After the bindings are complete, and before anything is injected.
    WiredEvent Installed;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Installer>> _installers;
    std::shared_ptr<Container> _container;
};

/// Injects every component of an entity and of its descendants, active or not.
void InjectTree(Container& container, const Entity& root);

} // namespace Engine
