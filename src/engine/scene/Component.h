#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"

namespace Engine {

class Actions;
class Entity;

/// A behaviour on an entity. What a callback throws is logged. When it is destroyed, its suspended tasks end as
/// cancelled at the end of the frame.
class Component : public Object {
    ENGINE_TYPE(Component, Object)

    /// The entity that it is on. Throws once that is destroyed.
    Entity& Owner() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// At the end of the frame. Its entity stays.
    void Destroy();
    void DestroyImmediately();
    /// Whether it will be destroyed at the end of this frame, alone or with its entity.
    bool IsDoomed() const;
    CancellationToken DestroyToken();

    /// Runs the first step now and then one in each frame, until the routine ends, is stopped, or the entity becomes
    /// inactive. The task ends with it, as cancelled if it was cut short; a stop takes effect inside the call
    /// that makes it, or at the end of the step if that is the routine's own.
    Task<> StartRoutine(Routine routine, CancellationToken stop = {});
    void StopAllRoutines();

    /// Lists the methods that a template can wire an event to: `action("GoMeta", &WinWindow::GoMeta);`.
    virtual void Expose(Actions&) {}

    bool HasOwnLifetime() const final { return true; }

protected:
    /// When its entity is first active. Injection may not have happened yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update, and so after injection.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`. The entity and its children are still there.
    virtual void OnDestroy() {}

    /// Its entity, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// Its entity has gained or lost a child, a child has been switched on or off or doomed, or their order has
    /// changed.
    virtual void OnChildrenChanged() {}
    virtual void OnRectResized() {}
    /// The rectangle of one of its entity's children has changed its size or its pivot.
    virtual void OnChildRectResized() {}

private:
    friend class Entity;
    friend class RectTransform;
    friend class Scene;
    friend class TemplateBuilder;

    // Private, because reaching one of these takes the component off the list: overrides must not call them.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    /// Brings the callbacks in line with the entity's activity and the enabled flag.
    void Refresh();
    void Call(void (Component::*callback)());
    void Finish();

    Entity* _owner = nullptr;
    std::optional<CancellationSource> _destruction;
    std::optional<CancellationSource> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _finishing = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;
};

} // namespace Engine
