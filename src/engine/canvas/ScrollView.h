#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

/// What happens at the content's ends.
BOOST_DEFINE_ENUM_CLASS(ScrollMovement, Elastic, Clamped, Unrestricted)

/// Moves its content by drags and the wheel, with inertia, in real time. The viewport, by default its own rectangle,
/// wants a `RectMask`, and a `Graphic` to catch presses between the items. It scrolls vertically by default. While the
/// content glides on or springs back by itself, and for a moment after, a quick tap on it makes no click; so too where
/// whatever turns it by itself says so.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler, public IMovesUnderTaps {
    ENGINE_TYPE(ScrollView, Component)

    void Describe(Fields& field) override;

    /// Null when it has none.
    RectTransform* Content() const { return _content.Get(); }
    RectTransform& Viewport() const { return _viewport ? *_viewport : Owner().GetRect(); }
    /// The upright box around a rectangle, in the viewport's space.
    Rect BoundsInViewport(const RectTransform& rect) const;

    bool IsHorizontal() const { return _scrolls[0]; }
    bool IsVertical() const { return _scrolls[1]; }
    void SetAxes(bool horizontal, bool vertical) { _scrolls = {horizontal, vertical}; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    /// (0, 0) shows the content's bottom left, and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Lays out first, so it can follow straight on filling the content. Stops the movement along that axis.
    void SetNormalizedPosition(int axis, float position);

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _drag.has_value(); }

    bool WantsDrag(Vec2 travel) const override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _drag.reset(); }
    void OnWheel(const PointerEvent& event) override;

    /// With the normalised position, late in each frame in which the content has moved or changed its size.
    Signal<Vec2> ValueChanged;

    /// When the content last glided or sprang back, or when `MarkMoved` was last called.
    double LastMovedAt() const override { return _movedAt; }
    /// For what moves the content by itself over a while, such as a carousel that turns or a scroll to a section: not
    /// for a jump to a place at once, which moves nothing under a finger.
    void MarkMoved();

protected:
    void OnDisable() override;

private:
    struct Drag {
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    void OnLateUpdate() override;
    void Coast(float seconds);
    /// The content's bounds, grown about its pivot to at least the viewport's size.
    Rect ScrollableBounds() const;
    /// How far the content, once moved by `shift`, would have to go back to cover the viewport.
    Vec2 Overshoot(Vec2 shift) const;
    void MoveContent(Vec2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    std::array<bool, 2> _scrolls{false, true};
    ScrollMovement _movement = ScrollMovement::Elastic;
    /// The share of its speed that the content keeps after a second; 0 for no inertia.
    float _glide = 0.1f;
    /// Units for each notch.
    float _wheelStep = 200;

    std::optional<Drag> _drag;
    Vec2 _velocity;
    Vec2 _lastPosition;
    Vec2 _lastSize;
    double _movedAt = -std::numeric_limits<double>::infinity();
};

} // namespace Engine
