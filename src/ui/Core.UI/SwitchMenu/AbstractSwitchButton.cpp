/*
 * Connects a tab to its menu and shows whether it is active. Switch and Return only pass the
 * request to the menu, which later calls SetActive on its tabs. Initialize must therefore come
 * before either of them.
 */
#include "ui/Core.UI/SwitchMenu/AbstractSwitchButton.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "ui/Core.UI/SwitchMenu/SwitchMenu.h"

namespace Core::UI {

void AbstractSwitchButton::Describe(Fields& field) {
    field("container", _container);
    field("sortingLayer", _sortingLayer);
    field("soundShow", _soundShow);
    field("soundHide", _soundHide);
}

void AbstractSwitchButton::Expose(Actions& action) {
    action("Switch", &AbstractSwitchButton::Switch);
    action("Return", &AbstractSwitchButton::Return);
}

void AbstractSwitchButton::Initialize(SwitchMenu& menu) {
    _switch = menu;
}

void AbstractSwitchButton::Switch() {
    _switch->Switch(this).Forget();
}

void AbstractSwitchButton::Return() {
    _switch->Return().Forget();
}

void AbstractSwitchButton::SetActive(bool active) {
    _container->SetState(active ? ACTIVE : INACTIVE);
    // The look is set on each call, but the sound plays only on a change: a tab that was already
    // inactive stays silent when the menu deactivates it again.
    if (std::exchange(_active, active) != active && _audioManager) {
        _audioManager->PlaySound(active ? _soundShow : _soundHide);
    }
}

void BadgedSwitchButton::Describe(Fields& field) {
    field("_inactiveNotificationPosition", _inactiveNotificationPosition);
    field("_activeNotificationPosition", _activeNotificationPosition);
    Super::Describe(field);
}

void BadgedSwitchButton::MoveBadge(Vec2 position) {
    RectTransform& badge = Badge();
    // An earlier move that is still running would write the same position as the new one. The new
    // move starts from wherever the badge has got to.
    Tween::KillOf(&badge);
    Tween::Between(badge.AnchoredPosition(), position, 0.25f, Weakly(&badge, &RectTransform::SetAnchoredPosition))
        .SetEase(Ease::Linear)
        .SetTarget(badge);
}

} // namespace Core::UI
