#pragma once

#include "editor/Core.Interface.UISolution/Styles.h"

namespace UISolution {

/// A scroll view that follows a press anywhere inside it. A release never coasts.
class DragScrollView final : public Toolkit::ScrollView {
    ENGINE_TYPE(DragScrollView, ScrollView)

    using ScrollView::ScrollView;

    bool MouseDown() const { return HasPointerCapture(); }

    bool Interactable = true;
    /// Lets the controls inside have their presses first.
    bool IgnoreChildren = false;

private:
    void Build() override;
    void OnUpdate() override;
    void Follow(Toolkit::PointerEvent& event);

    Vec2 _scrollRootOffset;
    Vec2 _mouseDownLocation;
    Vec2 _springVelocity;
};

} // namespace UISolution
