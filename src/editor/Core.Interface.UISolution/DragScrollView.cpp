/*
 * Scrolls by dragging and springs back when the offset lies past its limits. Follow handles the
 * pointer and sets the offset during a press; OnUpdate leaves it alone then, and after the release
 * eases any excess back to the clamped position.
 */
#include "editor/Core.Interface.UISolution/DragScrollView.h"

namespace UISolution {

void DragScrollView::Build() {
    Super::Build();
    Pointer.Connect(this, &DragScrollView::Follow);
    PointerDescending.Connect(this, [this](Toolkit::PointerEvent& event) {
        if (!IgnoreChildren) {
            Follow(event);
        }
    });
}

void DragScrollView::OnUpdate() {
    const Vec2 rest = Clamped(Offset());
    const Vec2 excess = Offset() - rest;
    // After a release, an excess under one unit snaps to rest, which ends the spring.
    if (MouseDown() || glm::length(excess) < 1) {
        _springVelocity = {};
        SetOffset(MouseDown() ? Offset() : rest);
        return;
    }
    // One exact step of a critically damped spring.
    const float rate = 2 / std::max(Elasticity, 0.001f);
    const float decay = std::exp(-rate * Time::UnscaledDelta());
    const Vec2 push = (_springVelocity + excess * rate) * Time::UnscaledDelta();
    _springVelocity = (_springVelocity - push * rate) * decay;
    SetOffset(rest + (excess + push) * decay);
}

void DragScrollView::Follow(Toolkit::PointerEvent& event) {
    using enum Toolkit::PointerEvent::Kinds;
    if (event.Kind == Down && Interactable) {
        CapturePointer();
        _mouseDownLocation = event.Position;
        _scrollRootOffset = Offset();
    } else if (event.Kind == Move && MouseDown() && Interactable) {
        // A press at y 100 with offset 50, moved to 70, gives 50 - (70 - 100) = 80 on an axis with
        // factor 1.
        SetOffset(_scrollRootOffset - (event.Position - _mouseDownLocation) * Axes());
    }
    event.Stopped = event.Kind == Move || (event.Kind != Wheel && MouseDown());
}

} // namespace UISolution
