/*
 * Holds an on/off state, shows one of two entities for it and announces changes; a click or submit
 * passes through `AcceptsInput` before it flips the state.
 */
#include "engine/canvas/Toggle.h"

namespace Engine {

void Toggle::Describe(Fields& field) {
    field("on", _on);
    field("onView", _onView);
    field("offView", _offView);
    field("onChange", _onChange);
    Super::Describe(field);
}

void Toggle::SetOn(bool on) {
    if (on != _on) {
        // A listener may let go of this toggle, which must outlive both announcements.
        const auto alive = Share(this);
        SetOnWithoutNotice(on);
        _onChange.Emit();
        ValueChanged.Emit(on);
    }
}

void Toggle::SetOnWithoutNotice(bool on) {
    _on = on;
    if (_onView) {
        _onView->SetActive(on);
    }
    if (_offView) {
        _offView->SetActive(!on);
    }
}

void Toggle::OnSubmit() {
    if (AcceptsInput()) {
        SetOn(!_on);
    }
}

void Toggle::OnEnable() {
    Super::OnEnable();
    SetOnWithoutNotice(_on);
}

} // namespace Engine
