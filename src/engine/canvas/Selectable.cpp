/*
 * Keeps whether a control is interactable and pressed, and swaps its face's sprite for the former.
 * The sprite follows the control's own flag alone, while a press also depends on its being enabled
 * and on the canvas groups.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"

namespace Engine {

void Selectable::Describe(Fields& field) {
    field("interactable", _interactable);
    field("face", _face);
    field("disabledSprite", _disabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        ShowState();
    }
}

bool Selectable::AcceptsInput() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = AcceptsInput();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Selectable::OnEnable() {
    // `SetInteractable` shows only changes, so the starting state has to be shown here.
    ShowState();
}

void Selectable::OnDisable() {
    _pressed = false;
}

void Selectable::ShowState() const {
    if (_face) {
        _face->SetOverrideSprite(_interactable ? nullptr : _disabledSprite);
    }
}

} // namespace Engine
