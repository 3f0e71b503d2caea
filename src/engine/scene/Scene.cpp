/*
 * Does the scene's work in each frame and swaps one scene for another. Phases of the frame loop
 * start and update listed components and destroy doomed objects; the lists hold `Ref`s, so entries
 * that died meanwhile are passed over. `_changes` counts the activations and destructions under
 * way, and actions given to `WhenSettled` wait until it is back at zero.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Template.h"

namespace Engine {

Scene& Scene::Current() {
    return PerRun<Scene>();
}

Scene::Scene() {
    FrameLoop::On(Phase::Update).Connect([this] { RunUpdates(&Component::_updates, &Component::OnUpdate); });
    FrameLoop::On(Phase::LateUpdate).Connect([this] {
        RunUpdates(&Component::_lateUpdates, &Component::OnLateUpdate);
    });
    FrameLoop::On(Phase::Destruction).Connect([this] { DestroyDoomed(); });
}

Scene::~Scene() = default;

Entity* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& root : _roots) {
        if (!root->IsDoomed() && root->Name() == path.substr(0, slash)) {
            if (Entity* found = slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    // Only when no path from a root fits: the whole path is now tried at deeper levels, so "B/C"
    // also finds A/B/C.
    for (const auto& root : _roots) {
        if (Entity* found = root->IsDoomed() ? nullptr : root->FindDescendant(path)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Load(std::string_view key) {
    // Comes before any destruction, so that a failure to load leaves the old scene untouched.
    const auto scene = Assets::Load<Template>(key);
    DestroyRoots(false);
    // A root that outlives its scene lets go of it: it is never made again from there, and the scene's other
    // entities would keep their drawings loaded for as long as it lives.
    for (const auto& survivor : _roots) {
        if (survivor->_source.get() == _template) {
            survivor->_source.reset();
        }
    }
    _survivors.assign(_roots.begin(), _roots.end());
    _address = scene->Address();
    _template = scene.get();

    // The roots are all in place before the first is switched on, so that a context finds the whole scene.
    Entity& holder = scene->InstantiateInactive();
    std::vector<std::pair<Ref<Entity>, bool>> roots;
    for (const auto& root : std::vector(holder.Children())) {
        roots.emplace_back(root, root->IsActiveSelf());
        root->_source = scene;
        // Switched off before it leaves the inactive holder, or `SetParent` would activate it as a
        // root while others are still to be moved.
        root->SetActive(false);
        root->SetParent(nullptr);
    }
    holder.DestroyImmediately();
    Assets::ReleaseUnused();

    std::vector<std::shared_ptr<Component>> components;
    for (const auto& [root, active] : roots) {
        // The flag is set directly, as `SetActive` would run callbacks at once. This way the flags
        // of all these roots are settled before `Activate` reaches the first component.
        root->_activeSelf = active;
        root->MarkActivity(components);
    }
    Activate(components);
}

Task<> Scene::LoadAsync(std::string key) {
    co_await NextPhase(Phase::Routines);
    Current().Load(key);
}

bool Scene::IsSurvivor(const Entity& root) const {
    return std::ranges::any_of(_survivors, [&](const Ref<Entity>& survivor) { return survivor == &root; });
}

void Scene::Clear() {
    // Whatever the dying entities create in their turn goes too.
    while (std::ranges::any_of(_roots, [](const auto& root) { return !root->_dying; })) {
        // Roots already dying are left out of the loop's test because this call skips them;
        // counting them would keep the loop from ending.
        DestroyRoots(true);
    }
}

void Scene::WhenSettled(std::function<void()> action) {
    if (_changes > 0) {
        _whenSettled.push_back(std::move(action));
    } else {
        Guarded(action);
    }
}

void Scene::Activate(const std::vector<std::shared_ptr<Component>>& components) {
    OnStructureChanged();
    BeginChange();
    for (const auto& component : components) {
        component->Refresh();
    }
    EndChange();
}

void Scene::EndChange() {
    if (--_changes == 0) {
        // The list is emptied before the actions run, so one that starts another change gets a
        // fresh queue.
        for (const auto& action : std::exchange(_whenSettled, {})) {
            Guarded(action);
        }
    }
}

void Scene::List(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
    }
    if ((component._updates || component._lateUpdates) && !std::exchange(component._listed, true)) {
        _updating.emplace_back(component);
    }
}

void Scene::Doom(Object& object) {
    _doomed.emplace_back(object);
}

void Scene::StartNew() {
    // The size is read at each step, so components listed by an `OnStart` are started in this pass
    // too. `_started` guards against an entry that was listed twice.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->Call(&Component::OnStart);
        }
    }
    _unstarted.clear();
}

void Scene::RunUpdates(bool Component::* wanted, void (Component::*callback)()) {
    StartNew();
    // The count is fixed here: a component listed during the pass waits for the next one, which
    // calls `StartNew` first. One that was switched on midway but has not started is passed over
    // as well.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_running && component->_started && component->*wanted) {
            component->Call(callback);
        }
    }
    std::erase_if(_updating, [](const Ref<Component>& component) {
        if (component) {
            // Keeps the flag in step with the list, so that `List` can add the component again
            // after it has been dropped.
            component->_listed = component->_running && (component->_updates || component->_lateUpdates);
        }
        return !component || !component->_listed;
    });
}

void Scene::DestroyDoomed() {
    // Objects doomed while others are being destroyed join the end of the list and go in the same
    // pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (const auto entity = _doomed[i].As<Entity>()) {
            entity->DestroyImmediately();
        } else if (const auto component = _doomed[i].As<Component>()) {
            component->DestroyImmediately();
        }
    }
    _doomed.clear();
}

void Scene::DestroyRoots(bool keptToo) {
    // A copy, because the destruction erases entries from `_roots`.
    auto roots = _roots;
    std::erase_if(roots, [keptToo](const auto& root) { return !keptToo && root->IsKeptAcrossScenes(); });
    Entity::DestroyTogether(std::move(roots));
}

} // namespace Engine
