/*
 * Collects entities whose layout has changed and arranges them in passes. MarkDirty climbs to the
 * outermost group that a change can affect and queues it. Settle takes the queue and runs Arrange
 * down each tree, first for widths and then for heights. Arranging can mark more entities, which
 * wait for the next pass. Measure combines the wishes of one entity's elements into a single
 * answer.
 */
#include "engine/canvas/Layout.h"

#include "engine/core/Log.h"
#include "engine/render/Enabled.h"

namespace Engine {
namespace {

/// One layout can disturb another; controllers that never agree go on in the next frame.
constexpr int MaxPasses = 8;

// Marks made while a pass runs go to `waiting`, so the loop over `working` never sees its list
// change.
struct DirtyEntities {
    std::vector<Ref<Entity>> waiting;
    std::vector<Ref<Entity>> working;
};

/// The winning value among the elements of one entity.
struct Vote {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Offer(float offered, int offeredPriority) {
        // Pairs compare the priority first: 50 at priority 1 beats 100 at priority 0. A negative
        // offer is dropped whatever its priority.
        if (offered >= 0 && std::pair(offeredPriority, offered) > std::pair(priority, value)) {
            *this = {offered, offeredPriority};
        }
    }
};

LayoutController* AsController(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

bool HasController(const Entity& entity, bool groupsOnly) {
    return std::ranges::any_of(entity.Components(), [&](const auto& component) {
        const LayoutController* controller = AsController(*component);
        return controller && (!groupsOnly || controller->IsGroup());
    });
}

// By index, since a resized rectangle calls into the game.
void Arrange(Entity& entity, int axis, bool everywhere) {
    // Unless everything is asked for, the descent ends at the first entity without an active
    // controller, and what lies below it is left alone.
    if (!everywhere && !HasController(entity, false)) {
        return;
    }
    // Holds the entity while controllers run, as their callbacks may let go of it.
    const auto alive = Share(&entity);
    for (const bool groups : {false, true}) {
        for (std::size_t i = 0; i < entity.Components().size(); ++i) {
            const auto component = entity.Components()[i];
            if (LayoutController* controller = AsController(*component);
                controller && controller->IsGroup() == groups) {
                Guarded([&] { controller->Arrange(axis); });
            }
        }
    }
    // Children come after the entity's own controllers, so they work with the sizes those have
    // just set.
    for (std::size_t i = 0; i < entity.Children().size(); ++i) {
        Arrange(*entity.Children()[i], axis, everywhere);
    }
}

} // namespace

void LayoutController::SetDirty() {
    Layout::MarkDirty(Owner());
}

void LayoutController::OnEnable() {
    Owner().GetRect();
    Enabled<LayoutController>::Add(this);
    SetDirty();
}

void LayoutController::OnDisable() {
    Enabled<LayoutController>::Remove(this);
    SetDirty();
}

void LayoutController::OnRectResized() {
    SetDirty();
}

void LayoutController::OnParentChanged() {
    SetDirty();
}

LayoutSizes Layout::Measure(const Entity& entity, int axis, const ILayoutElement* except) {
    Vote min, preferred, flexible;
    for (const auto& component : entity.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element && element != except && component->IsEnabled()) {
            const LayoutSizes sizes = element->Measure(axis);
            min.Offer(sizes.Min, element->LayoutPriority());
            preferred.Offer(sizes.Preferred, element->LayoutPriority());
            flexible.Offer(sizes.Flexible, element->LayoutPriority());
        }
    }
    // Without any offer a value stays 0. A minimum of 80 with a preferred size of 50 gives 80 for
    // both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void Layout::MarkDirty(Entity& entity) {
    Entity* top = &entity;
    // Only a group directly above carries the climb on, since its arrangement can depend on this
    // child. A parent whose controllers are all of the other kind ends it.
    while (top->Parent() && HasController(*top->Parent(), true)) {
        top = top->Parent();
    }
    auto& waiting = PerRun<DirtyEntities>().waiting;
    // An entity is queued once however often it is marked, and not at all if nothing on it would
    // arrange.
    if (HasController(*top, false) && std::ranges::find(waiting, top, &Ref<Entity>::Get) == waiting.end()) {
        waiting.emplace_back(top);
    }
}

void Layout::Rebuild(Entity& entity) {
    Arrange(entity, 0, true);
    Arrange(entity, 1, true);
    Settle();
}

void Layout::Settle() {
    DirtyEntities& dirty = PerRun<DirtyEntities>();
    // A filled working list means that this call came from inside a pass. It returns, and the
    // outer loop picks up whatever is waiting.
    if (!dirty.working.empty()) {
        return;
    }
    for (int pass = 0; pass < MaxPasses; ++pass) {
        for (const Ref<LayoutController>& controller : Enabled<LayoutController>::All()) {
            if (controller->IsStale()) {
                controller->SetDirty();
            }
        }
        if (dirty.waiting.empty()) {
            return;
        }
        dirty.working.swap(dirty.waiting);
        for (const Ref<Entity>& entity : dirty.working) {
            // The reference is tested again before each axis, because arranging the widths may
            // have destroyed the entity.
            for (int axis = 0; axis < 2 && entity; ++axis) {
                Arrange(*entity, axis, false);
            }
        }
        dirty.working.clear();
    }
}

Rect Inset(Rect rect, Vec4 margins) {
    // Margins of (10, 5, 20, 5) turn a rectangle from (0, 0) to (100, 50) into one from (10, 5) to
    // (80, 45).
    return Rect::FromCorners(rect.Min() + Vec2(margins.x, margins.y), rect.Max() - Vec2(margins.z, margins.w));
}

} // namespace Engine
