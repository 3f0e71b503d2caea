/*
 * The hook hands its scene's container to the shared context, which then injects objects on
 * request while that container can be locked.
 */
#include "foundation/Core.Common/ContainerContext.h"

#include "engine/scene/Entity.h"
#include "engine/scene/SceneContext.h"

namespace Core {

void ContainerContext::Setup(const std::shared_ptr<Container>& container) {
    // The container of the last call moves to _previous; both pointers are weak, so IsDirty can
    // watch it without keeping it alive.
    _previous = std::exchange(_latest, container);
    _container = container;
}

void ContainerContext::Inject(Object& object) const {
    if (const auto container = _container.Lock()) {
        container->InjectInto(object);
    }
}

void ContainerContext::InjectEngineObject(const Entity& entity) const {
    if (const auto container = _container.Lock()) {
        InjectTree(*container, entity);
    }
}

void ContainerContextHook::Expose(Actions& action) {
    action("Hook", &ContainerContextHook::Hook);
}

void ContainerContextHook::Hook() {
    ContainerContext::Instance().Setup(Require(Owner().GetComponent<SceneContext>()).GetContainer());
}

} // namespace Core
