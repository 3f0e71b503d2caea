/*
 * Keeps the tree of scene nodes. Ownership runs down through shared pointers in the child lists
 * and the scene's roots, while `_parent` and `_rect` are plain pointers that are cleared by hand.
 * A change of parent goes through `Place`, which relinks the node, tells the components and then
 * works out activity again. Destruction goes in stages, first switching off, then finishing
 * components, then unlinking. Callbacks may change the tree at many of these points, so the code
 * sets its flags first and holds shares or copies of what it walks.
 */
#include "engine/scene/Entity.h"

#include "engine/fields/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace Engine {

Entity& Entity::Create(std::string name, Entity* parent) {
    const auto entity = CreateLoose(std::move(name));
    entity->_layer = parent ? parent->_layer : 0;
    entity->Place(parent, false);
    return *entity;
}

std::shared_ptr<Entity> Entity::CreateLoose(std::string name) {
    // One allocation for the entity and its count.
    return std::make_shared<Entity>(Key(), std::move(name));
}

Entity::~Entity() {
    Dismantle();
}

std::string Entity::PathInScene() const {
    return _parent ? _parent->PathInScene() + "/" + _name : _name;
}

void Entity::SetActive(bool active) {
    const bool switched = std::exchange(_activeSelf, active) != active;
    RefreshActivity();
    if (switched && _parent && !_parent->_dying) {
        _parent->Notify(&Component::OnChildrenChanged, Scope::Self);
    }
}

void Entity::SetParent(Entity* parent, bool keepWorld) {
    // `IsChildOf` counts the entity itself, so this also refuses to make it its own parent. A
    // cycle would leave upward walks such as `PathInScene` without an end.
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentError("'{}' cannot become a child of its own child.", _name);
    }
    if (parent != _parent && !_dying) {
        Place(parent, keepWorld);
    }
}

bool Entity::IsChildOf(const Entity& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Entity::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? int(std::ranges::find(*siblings, this, &std::shared_ptr<Entity>::get) - siblings->begin()) : 0;
}

void Entity::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    const int from = SiblingIndex();
    const int to = siblings ? std::clamp(index, 0, int(siblings->size()) - 1) : from;
    if (to != from) {
        // The index counts places after the removal: in A, B, C, D, moving A to 2 first leaves B,
        // C, D and then gives B, C, A, D. The moved pointer keeps the entity alive between the two
        // steps.
        auto self = std::move((*siblings)[from]);
        siblings->erase(siblings->begin() + from);
        siblings->insert(siblings->begin() + to, std::move(self));
        Scene::Current().OnStructureChanged();
        if (_parent) {
            _parent->Notify(&Component::OnChildrenChanged, Scope::Self);
        }
    }
}

Entity* Entity::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (!child->_doomed && child->_name == path.substr(0, slash)) {
            // Names need not be unique: if the first "Frame" has no "Title", the search goes on to
            // the next "Frame".
            if (Entity* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Entity* Entity::FindDescendant(std::string_view name) const {
    // Breadth first: the queue grows while it is walked, hence the index. `Find` tests the
    // children of each entry, so the starting entity is never a result.
    std::vector<const Entity*> queue = {this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Entity* found = queue[i]->Find(name)) {
            return found;
        }
        for (const auto& child : queue[i]->_children) {
            if (!child->_doomed) {
                queue.push_back(child.get());
            }
        }
    }
    return nullptr;
}

void Entity::Attach(const std::shared_ptr<Component>& component) {
    if (_dying || component->_owner) {
        throw StateError("{} cannot be added to '{}'.", component->GetType().Name(), _name);
    }
    component->_owner = this;
    _components.push_back(component);
    Scene::Current().OnStructureChanged();
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
        // Set before `OnAttached`, because laying out the children reads their parent's rectangle
        // through it.
        _rect = rect;
        rect->OnAttached();
        if (_parent && !_parent->_dying) {
            _parent->Notify(&Component::OnChildRectResized, Scope::Self);
        }
    }
    component->Refresh();
}

void Entity::Detach(Component& component) {
    component.MarkDestroyed();
    component._owner = nullptr;
    const bool wasRect = &component == _rect;
    if (wasRect) {
        _rect = nullptr;
    }
    std::erase_if(_components, [&](const auto& entry) { return entry.get() == &component; });
    Scene::Current().OnStructureChanged();
    if (wasRect && _parent && !_parent->_dying) {
        _parent->Notify(&Component::OnChildRectResized, Scope::Self);
    }
}

Component* Entity::FindComponent(Test test, Scope scope, Search search, std::vector<Component*>* all) const {
    // A downward search looks at its starting entity even if that is inactive, and then goes by
    // each child's own flag. Within a switched-off branch, `ActiveOnly` thus finds what would be
    // active if the starting entity were. The other scopes go by `_active`.
    if (_active || search == Search::IncludeInactive || scope == Scope::Children) {
        for (const auto& component : _components) {
            if (component->_doomed || !test(*component)) {
                continue;
            }
            if (!all) {
                return component.get();
            }
            all->push_back(component.get());
        }
    }
    if (scope == Scope::Parents && _parent) {
        return _parent->FindComponent(test, scope, search, all);
    }
    if (scope == Scope::Children) {
        for (const auto& child : _children) {
            const bool counts = !child->_doomed && (child->_activeSelf || search == Search::IncludeInactive);
            if (Component* found = counts ? child->FindComponent(test, scope, search, all) : nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

RectTransform& Entity::GetRect() {
    return _rect ? *_rect : AddComponent<RectTransform>();
}

void Entity::Destroy() {
    // The exchange keeps a second call from queuing the entity again. It stays linked for now, but
    // the parent is told at once, since searches already skip it.
    if (!_dying && !std::exchange(_doomed, true)) {
        Scene::Current().Doom(*this);
        if (_parent && !_parent->_dying) {
            _parent->Notify(&Component::OnChildrenChanged, Scope::Self);
        }
    }
}

void Entity::DestroyImmediately() {
    if (!_dying) {
        DestroyTogether({Share(this)});
    }
}

void Entity::DestroyTogether(std::vector<std::shared_ptr<Entity>> entities) {
    // Marks and filters in one step: an entity that is already being destroyed, or is listed
    // twice, drops out here.
    std::erase_if(entities, [](const auto& entity) { return std::exchange(entity->_dying, true); });
    Scene& scene = Scene::Current();
    // Holds back `WhenSettled` actions until the whole group is switched off and finished. Unless
    // an outer change is still open, they run in `EndChange`, before the group is unlinked.
    scene.BeginChange();
    for (const auto& entity : entities) {
        entity->RefreshActivity();
    }
    for (const auto& entity : entities) {
        entity->FinishComponents();
    }
    scene.EndChange();
    for (const auto& entity : entities) {
        entity->Remove();
    }
}

void Entity::Remove() {
    // Read first, because `Dismantle` clears `_parent`.
    Entity* parent = _parent;
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, Share(this));
    }
    Dismantle();
    Scene::Current().OnStructureChanged();
    if (parent && !parent->_dying) {
        parent->Notify(&Component::OnChildrenChanged, Scope::Self);
    }
}

bool Entity::IsDoomed() const {
    return _doomed || _dying || (_parent && _parent->IsDoomed());
}

void Entity::KeepAcrossScenes() {
    SetParent(nullptr, true);
    _kept = true;
}

Entity& Entity::Clone(Entity* parent) const {
    const bool active = _activeSelf;
    const Ref<Entity> copy = CloneInactive(parent);
    copy->SetActive(active);
    return *copy;
}

Entity& Entity::CloneInactive(Entity* parent) const {
    Cloner cloner;
    const auto copy = CopyLoose(cloner);
    // Needs the twins of the whole tree, since a field may refer to a component or child that
    // `CopyLoose` reached later.
    CopyFieldsTo(*copy, cloner);
    // Must come before `Place`, whose `RefreshActivity` would otherwise activate the copy.
    copy->_activeSelf = false;
    copy->Place(parent, false);
    return *copy;
}

std::shared_ptr<Entity> Entity::CopyLoose(Cloner& cloner) const {
    const auto copy = CreateLoose(_name);
    cloner.Map(*this, *copy);
    copy->_source = _source;
    copy->_layer = _layer;
    copy->_activeSelf = _activeSelf;
    copy->SetLocalPosition(LocalPosition());
    copy->SetLocalRotation(LocalRotation());
    copy->SetLocalScale(LocalScale());
    copy->_components.reserve(copy->_components.size() + _components.size());
    // Doomed components are copied too, because `CopyFieldsTo` pairs the two lists by index.
    for (const auto& component : _components) {
        const auto twin = std::static_pointer_cast<Component>(Cloner::BlankOf(*component));
        cloner.Map(*component, *twin);
        twin->_enabled = component->_enabled;
        copy->Attach(twin);
    }
    if (_rect) {
        // Replaces the layout that `Attach` worked out while the copy had no parent.
        copy->_rect->CopyFrom(*_rect);
    }
    copy->_children.reserve(_children.size());
    for (const auto& child : _children) {
        const auto& twin = copy->_children.emplace_back(child->CopyLoose(cloner));
        twin->_parent = copy.get();
        twin->SetParentTransform(copy.get(), false);
    }
    return copy;
}

void Entity::CopyFieldsTo(Entity& copy, Cloner& cloner) const {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        cloner.CopyFields(*_components[i], *copy._components[i]);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->CopyFieldsTo(*copy._children[i], cloner);
    }
}

void Entity::Place(Entity* parent, bool keepWorld) {
    if (parent && parent->_dying) {
        throw StateError("'{}' cannot become a child of '{}', which is being destroyed.", _name, parent->_name);
    }
    // The old list may hold the last share, and erasing that would free the entity in the middle
    // of its move.
    const auto alive = Share(this);
    const Ref<Entity> previous = _parent;
    const Ref<Entity> next = parent;
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, alive);
    }
    _parent = parent;
    _isRoot = !parent;
    Siblings()->push_back(alive);
    SetParentTransform(parent, keepWorld);
    Scene::Current().OnStructureChanged();
    if (_rect) {
        _rect->OnPlaced(keepWorld);
    }

    Notify(&Component::OnParentChanged, Scope::Children);
    RefreshActivity();
    // Callbacks have run by now and may have destroyed either parent, hence the test of each
    // `Ref`.
    for (const Ref<Entity>& changed : {previous, next}) {
        if (changed) {
            changed->Notify(&Component::OnChildrenChanged, Scope::Self);
        }
    }
}

std::vector<std::shared_ptr<Entity>>* Entity::Siblings() const {
    // Roots and entities outside the scene both lack a parent; `_isRoot` tells them apart, and the
    // latter get null.
    return _parent ? &_parent->_children : _isRoot ? &Scene::Current()._roots : nullptr;
}

void Entity::RefreshActivity() {
    // All flags first, so that every callback sees the tree as it will be.
    std::vector<std::shared_ptr<Component>> affected;
    MarkActivity(affected);
    if (!affected.empty()) {
        Scene::Current().Activate(affected);
    }
}

void Entity::MarkActivity(std::vector<std::shared_ptr<Component>>& affected) {
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_active : _isRoot);
    // Goes no deeper where the flag stays the same: switching on a parent does not enter a child
    // whose own flag is off. Parents are gathered before their children.
    if (std::exchange(_active, active) != active) {
        affected.insert(affected.end(), _components.begin(), _components.end());
        for (const auto& child : _children) {
            child->MarkActivity(affected);
        }
    }
}

void Entity::Notify(void (Component::*callback)(), Scope scope) {
    // A callback may drop this entity or change its lists, so a share is held and the sizes are
    // read afresh at each step.
    const auto alive = Share(this);
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_created) {
            _components[i]->Call(callback);
        }
    }
    for (std::size_t i = 0; scope == Scope::Children && i < _children.size(); ++i) {
        _children[i]->Notify(callback, scope);
    }
}

void Entity::FinishComponents() {
    _dying = true;
    // Walks a copy, since a callback may remove entries. `_dying` is already set, so `Attach` and
    // `Place` refuse newcomers.
    for (const auto& component : std::vector(_components)) {
        component->Finish();
    }
    for (const auto& child : std::vector(_children)) {
        // A callback may have moved it to safety.
        if (child->_parent == this) {
            child->FinishComponents();
        }
    }
}

// Runs from `Remove` and again from the destructor, which then finds the lists empty. Others may
// still hold shares of the parts, so the plain pointers to owners and parents are cleared right
// down the branch and cannot dangle.
void Entity::Dismantle() {
    MarkDestroyed();
    _dying = true;
    _active = _isRoot = false;
    _parent = nullptr;
    _rect = nullptr;
    SetParentTransform(nullptr, false);
    for (const auto& component : std::exchange(_components, {})) {
        component->MarkDestroyed();
        component->_finishing = true;
        component->_owner = nullptr;
    }
    for (const auto& child : std::exchange(_children, {})) {
        child->Dismantle();
    }
}

} // namespace Engine
