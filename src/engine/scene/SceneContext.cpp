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

    _container->Start();
    for (const auto& root : roots) {
        InjectTree(*_container, *root);
    }
    scene.WhenSettled(Weakly(_container.get(), &Container::Initialize));
}

void SceneContext::OnDestroy() {
    if (const auto container = std::move(_container)) {
        container->Dispose();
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
