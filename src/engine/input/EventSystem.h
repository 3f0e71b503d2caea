#pragma once

#include "engine/input/PointerHandlers.h"

namespace Engine {

/// Turns the raw pointer into presses, clicks and drags, at the start of each frame. Disabling it switches them off and
/// ends the press under way without a click; `RawInput` stays readable. A press on what an `IMovesUnderTaps` holds
/// clicks only if that has stood still since a moment before the press.
class EventSystem final : public Component {
    ENGINE_TYPE(EventSystem, Component)

    /// The one created last, enabled or not. Null when there is none.
    static EventSystem* Current();

    /// Whether any caster has a hit under the pointer.
    static bool IsPointerOverEntity();

    /// Null when nothing is selected.
    Entity* Selected() const { return _selected.Get(); }
    void SetSelected(Entity* entity);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Press {
        PointerEvent event;
        Ref<Entity> pressed;
        Ref<Entity> clickable;
        Ref<Entity> dragged;
        /// In unscaled seconds.
        double pressedAt = 0;
    };

    void Process();
    void BeginPress(Vec2 position);
    void MovePress(Vec2 position);
    void BeginDrag();
    void EndPress(bool mayClick);
    void Submit() const;

    std::optional<Press> _press;
    Ref<Entity> _selected;
};

} // namespace Engine
