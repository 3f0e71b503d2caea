#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// The way to the current scene's container, for objects that are made outside it.
class ContainerContext {
public:
    static ContainerContext& Instance() { return PerRun<ContainerContext>(); }

    /// Null between scenes.
    Container* GetContainer() const { return _container.Get(); }
    bool IsValid() const { return bool(_container); }
    /// Whether the previous scene's container is still in memory, which means that something leaks it.
    bool IsDirty() const { return !_previous.expired(); }

    void Setup(const std::shared_ptr<Container>& container);
    void Clear() { _container = nullptr; }

    // Without a container these do nothing.
    void Inject(Object& object) const;
    /// Every component of the entity and of its descendants.
    void InjectEngineObject(const Entity& entity) const;

private:
    Ref<Container> _container;
    std::weak_ptr<Container> _latest;
    std::weak_ptr<Container> _previous;
};

/// Stands beside a `SceneContext`, whose "onInstalled" is wired to "Hook", and makes its container the current one.
class ContainerContextHook final : public Component {
    ENGINE_TYPE(ContainerContextHook, Component)

    void Expose(Actions& action) override;
    void Hook();
};

} // namespace Core
