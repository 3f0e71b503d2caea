/*
 * Changes tabs in a fixed order: ask the target, ask the others to hide, show the target, then
 * activate it and move the highlight. A refusal to hide ends the switch before the target is
 * shown. The sorting layer is handled around the waits, so that the bar stays above a screen that
 * is coming or going.
 */
#include "ui/Core.UI/SwitchMenu/SwitchMenu.h"

namespace Core::UI {

void SwitchMenu::Describe(Fields& field) {
    field("container", _container);
    field("default", _default);
    field("buttons", _buttons);
    field("highlight", _highlight);
    field("highlightTransition", _highlightTransition);
}

Task<> SwitchMenu::Switch(Ref<AbstractSwitchButton> target) {
    // The index is -1 until the first switch, so even the default tab goes through a full switch
    // then. A target outside the tabs is not asked.
    if (_index == IndexOf(target) || (IndexOf(target) >= 0 && target->Refuses())) {
        co_return;
    }
    std::vector<Task<>> hiding;
    bool refused = false;
    for (const Ref<AbstractSwitchButton>& button : _buttons) {
        // Each other tab is asked even after one has refused, as this operator does not cut the
        // evaluation short.
        refused |= button != target && !button->Hide(hiding.emplace_back());
    }
    if (refused) {
        co_return;
    }
    Task<> showing;
    if (IndexOf(target) >= 0 && !target->Show(showing)) {
        target = _default;
    }

    // The bar is lifted before a screen comes, and lowered only after the screens have gone.
    if (target->SortingLayer() != AbstractSwitchButton::BaseLayer) {
        GetCanvas().SetSortingLayer(target->SortingLayer());
    }
    co_await showing;
    Activate(target);
    // Only the way back to the default tab waits for the screens to go, and the layer below is set
    // after that.
    if (target == _default) {
        co_await WhenAll(std::move(hiding));
    }
    GetCanvas().SetSortingLayer(target->SortingLayer());
}

void SwitchMenu::OnAwake() {
    for (const Ref<AbstractSwitchButton>& button : _buttons) {
        button->Initialize(*this);
    }
}

// The default tab is marked and highlighted directly, without Switch, so no tab is asked to show
// or hide.
void SwitchMenu::OnEnable() {
    _default->SetActive(true);
    HighlightTarget(_default);
}

int SwitchMenu::IndexOf(const Ref<AbstractSwitchButton>& button) const {
    const auto found = std::find(_buttons.begin(), _buttons.end(), button);
    return found == _buttons.end() ? -1 : static_cast<int>(found - _buttons.begin());
}

void SwitchMenu::Activate(const Ref<AbstractSwitchButton>& target) {
    for (const Ref<AbstractSwitchButton>& button : _buttons) {
        button->SetActive(button == target);
    }
    const int index = IndexOf(target);
    if (_container) {
        _container->SetState(std::to_string(index));
    }
    // Activating the tab that is already current leaves the highlight where it is.
    if (std::exchange(_index, index) != index) {
        HighlightTarget(target);
    }
}

void SwitchMenu::HighlightTarget(const Ref<AbstractSwitchButton>& target) {
    // Each move gets its own token, so that an earlier glide does not go on writing the
    // highlight's position.
    const CancellationToken move = _move.Restart();
    target->OnStartTransitionShow();
    for (const Ref<AbstractSwitchButton>& button : _buttons) {
        if (button != target) {
            button->OnStartTransitionHide();
        }
    }
    if (_highlight) {
        StartRoutine(MoveHighlight(target), move).Forget();
    }
}

Routine SwitchMenu::MoveHighlight(Ref<AbstractSwitchButton> target) {
    const Vec3 start = _highlight->Position();
    for (float remaining = _highlightTransition; remaining > 0;) {
        remaining -= Time::Delta();
        // The tab's position is read at each step, so the glide follows a tab that moves. With
        // 0.15 seconds and steps of 0.06, the first two shares are 0.4 and 0.8.
        _highlight->SetPosition(Lerp(start, target->Owner().Position(), 1 - remaining / _highlightTransition));
        co_yield NextStep;
    }
}

} // namespace Core::UI
