/*
 * Moves content inside a viewport by dragging, by the wheel and by its own momentum. Drag events
 * place the content directly, while OnLateUpdate measures its speed; without a drag, Coast carries
 * that speed on or springs the content back. Overshoot tells all of them how far a move would pass
 * an end, by comparing ScrollableBounds with the viewport. OnLateUpdate also reports changes, by
 * comparing the content with the state it last saw.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/fields/Fields.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {
namespace {

/// Of the critically damped spring that pulls the content back from beyond an end, in radians a second.
constexpr float SpringRate = 18;
/// How fast the measured speed follows the finger, per second.
constexpr float SpeedTracking = 20;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.1f;

/// How far the content follows a pull beyond its end: less and less, and never a whole viewport.
float Resist(float pull, float viewSize) {
    // In a viewport of 400, a pull of 100 moves the content by about 44 and one of 400 by about
    // 133.
    return viewSize > 0 ? pull * viewSize / (std::abs(pull) + 2 * viewSize) : 0;
}

} // namespace

void ScrollView::Describe(Fields& field) {
    field("content", _content);
    field("viewport", _viewport);
    field("horizontal", _scrolls[0]);
    field("vertical", _scrolls[1]);
    field("movement", _movement);
    field("glide", _glide);
    field("wheelStep", _wheelStep);
}

// By local values, which hold even while a window that pops in has a scale of zero.
Rect ScrollView::BoundsInViewport(const RectTransform& rect) const {
    const Entity& viewport = Viewport().Owner();
    Vec2 a = rect.LocalRect().Min();
    Vec2 b = rect.LocalRect().Max();
    const Entity* entity = &rect.Owner();
    // Climbs from the content and applies each local transform until it meets the viewport. If the
    // viewport is no ancestor, the corners end up in world space and are brought back by its
    // inverse transform.
    for (; entity && entity != &viewport; entity = entity->Parent()) {
        a = entity->LocalPosition() + entity->LocalRotation() * (entity->LocalScale() * Vec3(a, 0));
        b = entity->LocalPosition() + entity->LocalRotation() * (entity->LocalScale() * Vec3(b, 0));
    }
    if (!entity) {
        a = viewport.InverseTransformPoint({a, 0});
        b = viewport.InverseTransformPoint({b, 0});
    }
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ScrollableBounds();
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = bounds.Size()[axis] - view.Size()[axis];
        // Content from -50 to 250 in a view from 0 to 100 has a range of 200 and stands at 0.25.
        // Content that barely exceeds the view, or does not, reports 0, which also avoids a
        // division by zero.
        position[axis] = range > RestingDistance ? (view.Min()[axis] - bounds.Min()[axis]) / range : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Pending layout could still change the content's size, and with it the range used below.
    Layout::Settle();
    if (!_content) {
        return;
    }
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ScrollableBounds();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] += (view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // The larger component picks the axis; a tie goes to the vertical one.
    return _scrolls[std::abs(travel.x) > std::abs(travel.y) ? 0 : 1];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_content) {
        // Goes back by the event's delta to where the pointer was before this movement, so the
        // first stretch of the drag is not lost.
        _drag = Drag{ScreenToLocal(Viewport().Owner(), event.Position - event.Delta), _content->AnchoredPosition()};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || !_content) {
        return;
    }
    // Computed from the start of the drag and not from the last position, so resistance does not
    // build up over events and the content meets the finger again on the way back.
    Vec2 position = _drag->contentStart + ScreenToLocal(Viewport().Owner(), event.Position) - _drag->pointerStart;
    const Vec2 back = Overshoot(position - _content->AnchoredPosition());
    position += back;
    if (_movement == ScrollMovement::Elastic) {
        // The line above put the content exactly at its end. A pull of 100 past it has a `back` of
        // -100, so subtracting the resisted part leaves the content about 44 beyond.
        position -= Vec2(Resist(back.x, Viewport().Size().x), Resist(back.y, Viewport().Size().y));
    }
    MoveContent(position);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!_content) {
        return;
    }
    // Where there is no vertical scrolling, the ordinary wheel moves the content sideways.
    const Vec2 notches = IsVertical() ? event.Wheel : Vec2(event.Wheel.x - event.Wheel.y, 0);
    const Vec2 shift = -notches * _wheelStep;
    StopMovement();
    // Adding the overshoot stops the wheel at an end, even with elastic movement.
    MoveContent(_content->AnchoredPosition() + shift + Overshoot(shift));
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

void ScrollView::MarkMoved() {
    _movedAt = Time::UnscaledElapsed();
}

void ScrollView::OnLateUpdate() {
    // The cap keeps a long frame from throwing the content far, and a frame of no length must
    // leave before the division by `seconds`.
    const float seconds = std::min(Time::UnscaledDelta(), Time::MaxDelta);
    if (!_content || seconds <= 0) {
        return;
    }
    if (_drag) {
        const Vec2 speed = _glide > 0 ? (_content->AnchoredPosition() - _lastPosition) / seconds : Vec2();
        // Blends towards the newest speed, by a third at 60 frames a second, so one uneven frame
        // does not decide the glide.
        _velocity = Lerp(_velocity, speed, seconds * SpeedTracking);
    } else {
        Coast(seconds);
    }
    // The stored position is also what the next frame's speed is measured from, so it is updated
    // only after that measurement.
    if (_content->AnchoredPosition() != _lastPosition || _content->Size() != _lastSize) {
        _lastPosition = _content->AnchoredPosition();
        _lastSize = _content->Size();
        ValueChanged.Emit(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = Overshoot({});
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = _velocity[axis];
        if (_movement == ScrollMovement::Elastic && std::abs(back[axis]) > RestingDistance) {
            // This is the closed solution of the spring and not a step-by-step estimate, so it
            // stays stable at any frame length. From rest and 100 units out, 1/18 of a second
            // brings the content back by about 26.
            const float decay = std::exp(-SpringRate * seconds);
            const float drive = (speed - SpringRate * back[axis]) * seconds;
            shift[axis] = back[axis] + (drive - back[axis]) * decay;
            speed = (speed - SpringRate * drive) * decay;
        } else {
            // The glide is the share of speed that remains after one second: at 0.25, half a
            // second leaves half. Below the resting speed it drops to zero, as the decay alone
            // would never end.
            speed = std::abs(speed) > RestingSpeed ? speed * std::pow(_glide, seconds) : 0;
            shift[axis] = speed * seconds;
        }
    }
    if (_movement == ScrollMovement::Clamped) {
        const Vec2 stop = Overshoot(shift);
        shift += stop;
        // Stops only the axis that hit an end; the other one keeps gliding.
        _velocity *= Vec2(glm::equal(stop, Vec2(0)));
    }
    if (shift != Vec2(0)) {
        MoveContent(_content->AnchoredPosition() + shift);
        MarkMoved();
    }
}

Rect ScrollView::ScrollableBounds() const {
    if (!_content) {
        return Viewport().LocalRect();
    }
    const Rect bounds = BoundsInViewport(*_content);
    // Content smaller than the viewport is treated as if it filled it, with the missing part added
    // by its pivot. At 60 high in a view of 100 with a pivot at the top, all 40 are added below,
    // so it rests at the top.
    const Vec2 lacking = glm::max(Viewport().Size() - bounds.Size(), Vec2(0));
    const Vec2 pivot = _content->Pivot();
    return Rect::FromCorners(bounds.Min() - lacking * pivot, bounds.Max() + lacking * (1.f - pivot));
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (_movement == ScrollMovement::Unrestricted) {
        return {};
    }
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ScrollableBounds();
    // The correction that brings shifted content back to its end. For content from -50 to 250 in a
    // view from 0 to 100, a shift of 80 leaves a gap of 30 at the low end and gives -30. The
    // bounds are at least as large as the view, so one of the two terms is always zero.
    const Vec2 back =
        glm::min(view.Min() - bounds.Min() - shift, Vec2(0)) + glm::max(view.Max() - bounds.Max() - shift, Vec2(0));
    return back * Vec2(_scrolls[0], _scrolls[1]);
}

// Needs content to be set, which the callers check first. An axis that does not scroll keeps its
// position.
void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = _content->AnchoredPosition();
    _content->SetAnchoredPosition({_scrolls[0] ? position.x : now.x, _scrolls[1] ? position.y : now.y});
}

} // namespace Engine
