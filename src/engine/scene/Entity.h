#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace Engine {

class Cloner;
class RectTransform;

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene, with a place and components. Its parent owns it, and the scene owns the roots.
class Entity final : public Object, public Transform {
    ENGINE_TYPE(Entity, Object)

private:
    /// Only the entity itself can make one, which keeps the constructor to it and still lets `make_shared` call it.
    struct Key {
        explicit Key() = default;
    };

public:
    Entity(Key, std::string name) : _name(std::move(name)) {}

    /// An active, empty entity on its parent's layer.
    static Entity& Create(std::string name, Entity* parent = nullptr);
    ~Entity() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string PathInScene() const;

    /// From 0 to 31; cameras choose by it.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _active; }
    void SetActive(bool active);

    Entity* Parent() const { return _parent; }
    /// Becomes the last child, or a root. With `keepWorld` it stays where it is; without, it keeps its local values.
    void SetParent(Entity* parent, bool keepWorld = false);
    /// Itself included.
    bool IsChildOf(const Entity& ancestor) const;

    /// Walk a copy if the loop may add, move or immediately destroy children.
    const std::vector<std::shared_ptr<Entity>>& Children() const { return _children; }
    int SiblingIndex() const;
    /// Clamped: a large index makes it the last.
    void SetSiblingIndex(int index);

    /// By a path of names, such as "Frame/Title". Null if there is none; doomed entities do not count.
    Entity* Find(std::string_view path) const;
    /// The shallowest descendant of that name.
    Entity* FindDescendant(std::string_view name) const;

    /// On an active entity, the component is created and enabled inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    void Attach(const std::shared_ptr<Component>& component);

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // `T` is a class or an interface. The searches include this entity; those for one give null if there is none.

    template <class T>
    T* GetComponent() const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, Scope::Self, Search::IncludeInactive));
    }
    template <class T>
    T* GetComponentInParents(Search search = Search::IncludeInactive) const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, Scope::Parents, search));
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, Scope::Children, search));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Collect<T>(Scope::Self, Search::IncludeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParents(Search search = Search::IncludeInactive) const {
        return Collect<T>(Scope::Parents, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Collect<T>(Scope::Children, search);
    }

    /// Null when it has no rectangle.
    RectTransform* FindRect() const { return _rect; }
    /// Its rectangle, which is added if need be.
    RectTransform& GetRect();

    /// At the end of the frame, with its components and children.
    void Destroy();
    void DestroyImmediately();
    bool IsDoomed() const;

    /// Makes it a root that stays when another scene is loaded.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return _kept && !_parent; }

    /// A deep copy, in which references to the original's parts lead to the copy's.
    Entity& Clone(Entity* parent = nullptr) const;
    /// The same, but switched off: nothing in it is created before `SetActive(true)`.
    Entity& CloneInactive(Entity* parent = nullptr) const;

    bool HasOwnLifetime() const override { return true; }

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class Template;
    friend class TemplateBuilder;

    enum class Scope { Self, Parents, Children };
    using Test = bool (*)(const Object&);

    /// With `all`, gathers every match there and gives null.
    Component* FindComponent(Test test, Scope scope, Search search, std::vector<Component*>* all = nullptr) const;

    template <class T>
    std::vector<Ref<T>> Collect(Scope scope, Search search) const {
        std::vector<Component*> all;
        FindComponent(&Is<T>, scope, search, &all);
        std::vector<Ref<T>> found;
        for (Component* component : all) {
            found.emplace_back(dynamic_cast<T*>(component));
        }
        return found;
    }

    /// An entity outside the scene, which stays inactive until it is placed in it.
    static std::shared_ptr<Entity> CreateLoose(std::string name);
    std::shared_ptr<Entity> CopyLoose(Cloner& cloner) const;
    void CopyFieldsTo(Entity& copy, Cloner& cloner) const;
    /// Puts it under `parent`, or among the scene's roots.
    void Place(Entity* parent, bool keepWorld);
    std::vector<std::shared_ptr<Entity>>* Siblings() const;
    void Detach(Component& component);

    void RefreshActivity();
    void MarkActivity(std::vector<std::shared_ptr<Component>>& affected);
    void Notify(void (Component::*callback)(), Scope scope);
    /// Every `OnDestroy`, and what waits for the scene to settle, runs while all of them are still there.
    static void DestroyTogether(std::vector<std::shared_ptr<Entity>> entities);
    void FinishComponents();
    void Remove();
    void Dismantle();

    std::string _name;
    Entity* _parent = nullptr;
    RectTransform* _rect = nullptr;
    std::vector<std::shared_ptr<Entity>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    /// The template it was made from, which stays loaded for the next instance.
    std::shared_ptr<const Object> _source;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _isRoot = false;
    bool _kept = false;
    bool _doomed = false;
    bool _dying = false;
};

} // namespace Engine
