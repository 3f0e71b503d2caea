#pragma once

#include "engine/scene/Entity.h"

#include <functional>

namespace Engine {

class Container;

/// The tree of everything that is in play, and the frame's work on it: starts, updates and destruction.
class Scene {
public:
    static Scene& Current();
    Scene();
    ~Scene();

    const std::vector<std::shared_ptr<Entity>>& Roots() const { return _roots; }
    /// The shallowest entity with this name, or this end of a path, active or not. Doomed ones do not count.
    Entity* Find(std::string_view path) const;

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (const auto& root : _roots) {
            if (root->IsActiveSelf() || search == Search::IncludeInactive) {
                std::ranges::move(root->GetComponentsInChildren<T>(search), std::back_inserter(all));
            }
        }
        return all;
    }

    /// Destroys all but the entities kept across scenes, then brings in the children of the template at `key` as
    /// roots. If the template cannot be loaded, the old scene stays.
    void Load(std::string_view key);
    /// The same, when waits next run.
    static Task<> LoadAsync(std::string key);
    /// The address that was last loaded.
    const std::string& Address() const { return _address; }

    /// Whether the root was kept from an earlier scene.
    bool IsSurvivor(const Entity& root) const;

    /// Destroys everything, the kept entities too.
    void Clear();

    /// Runs `action` once the activation or destruction under way has reached all of its components; at once if there
    /// is none.
    void WhenSettled(std::function<void()> action);

    /// Changes whenever an entity or component is added, removed, moved in the tree, or switched on or off.
    std::uint64_t StructureVersion() const { return _structureVersion; }

    /// The container that scene contexts descend from.
    std::shared_ptr<Container> ProjectContainer;

private:
    friend class Component;
    friend class Entity;

    void OnStructureChanged() { ++_structureVersion; }
    void BeginChange() { ++_changes; }
    void EndChange();
    void Activate(const std::vector<std::shared_ptr<Component>>& components);
    void List(Component& component);
    void Doom(Object& object);

    void StartNew();
    void RunUpdates(bool Component::* wanted, void (Component::*callback)());
    void DestroyDoomed();
    void DestroyRoots(bool keptToo);

    std::vector<std::shared_ptr<Entity>> _roots;
    std::vector<Ref<Entity>> _survivors;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::function<void()>> _whenSettled;
    std::string _address;
    /// The template of the scene shown, which its roots keep loaded; only compared.
    const Object* _template = nullptr;
    std::uint64_t _structureVersion = 0;
    int _changes = 0;
};

} // namespace Engine
