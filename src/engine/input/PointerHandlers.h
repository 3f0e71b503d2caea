#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Positions and distances are in screen pixels.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    /// Since the last event of this press.
    Vec2 Delta;
    /// In notches; positive y is away from the player.
    Vec2 Wheel;
    /// What was under the pointer when it was pressed, or when the wheel turned.
    RaycastHit Hit;
    bool IsDragging = false;
};

// An event goes to the entity that was hit, or else to the nearest one above it that has an enabled handler of its
// kind. Every such handler on that entity gets it. Only the primary button makes events.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the entity that took the press, wherever the pointer is by then. It also comes when a drag takes the press
/// away, and when the event system is switched off.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and its release on the same entity.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A part of the screen whose content can move under a finger that stays still: a list that scrolls, turns by itself or
/// closes up. A press on what lies in it makes no click unless the content has stood still from a moment before the
/// press until its release, so that the finger gets what it aimed at, not what came under it.
class IMovesUnderTaps {
public:
    virtual ~IMovesUnderTaps() = default;
    /// In unscaled seconds; minus infinity if it never moved.
    virtual double LastMovedAt() const = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Whether it wants a drag that sets off this way. If no handler does, the nearest one gets it all the same.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }
    /// At the press, which may never become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// A press selects its entity, and a press anywhere else deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// The enter key, while it is selected and under the pointer, so that the key cannot reach behind a window.
    virtual void OnSubmit() {}
};

} // namespace Engine
