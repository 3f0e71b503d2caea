/*
 * Builds a scene's container in steps whose order matters: installers resolved through the project
 * container, then this component's own, then the bindings found in the scene, then `Installed`.
 * Only after that are the services started and the components injected, so both meet complete
 * bindings. Both ends of the container's life wait until the scene has settled: `Initialize` after
 * creation and `Dispose` after destruction.
 */
#include "engine/scene/SceneContext.h"

#include "engine/injection/Container.h"
#include "engine/scene/ComponentBinding.h"
#include "engine/scene/Scene.h"

namespace Engine {

void SceneContext::Describe(Fields& field) {
    field("installers", _installers);
    field("onInstalled", Installed);
}

void SceneContext::OnCreate() {
    Scene& scene = Scene::Current();
    auto roots = scene.Roots();
    // Survivors are dropped before both passes below, so neither their bindings nor their
    // components are collected here.
    std::erase_if(roots, [&](const auto& root) { return scene.IsSurvivor(*root); });

    _container = std::make_shared<Container>(scene.ProjectContainer);
    for (const auto& installer : _container->ResolveAll<ISceneInstaller>()) {
        installer->InstallScene(*_container);
    }
    for (const auto& installer : _installers) {
        _container->Install(installer);
    }
    for (const auto& root : roots) {
        for (const auto& binding : root->GetComponentsInChildren<ComponentBinding>(Search::IncludeInactive)) {
            binding->Bind(*_container);
        }
    }
    Installed.Emit();

    // Listed first: what the services create as they start is theirs to inject.
    std::vector<Ref<Component>> components;
    for (const auto& root : roots) {
        std::ranges::move(root->GetComponentsInChildren<Component>(Search::IncludeInactive),
                          std::back_inserter(components));
    }
    _container->Start();
    for (const Ref<Component>& component : components) {
        // A service may have destroyed some of the listed components while it started.
        if (const auto alive = component.Lock()) {
            _container->InjectUnlessProvided(*alive);
        }
    }
    scene.WhenSettled(Weakly(_container.get(), &Container::Initialize));
}

void SceneContext::OnDestroy() {
    // Moved out, so `GetContainer` gives null from here on; the callback's copy keeps the
    // container alive until it is disposed.
    if (const auto container = std::move(_container)) {
        // The scene's other components may still need its services in their `OnDestroy`.
        Scene::Current().WhenSettled([container] { container->Dispose(); });
    }
}

void InjectTree(Container& container, const Entity& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (const auto alive = component.Lock()) {
            container.InjectInto(*alive);
        }
    }
}

} // namespace Engine
