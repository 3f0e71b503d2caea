#pragma once

#include "ui/Core.UI/SwitchMenu/AbstractSwitchButton.h"
#include "ui/Core.UI/UIBase.h"

namespace Core::UI {

/// A bar of tabs of which one is active, with a highlight that glides to it. Its container's state is the active tab's
/// place: "0", "1" and so on. Its template gives it a `Canvas` that overrides the sorting.
class SwitchMenu final : public UIBase {
    ENGINE_TYPE(SwitchMenu, UIBase)

    void Describe(Fields& field) override;

    /// Nothing changes if another tab refuses to hide. If the target refuses to show, the default tab becomes active.
    Task<> Switch(Ref<AbstractSwitchButton> target);
    Task<> Return() { return Switch(_default); }

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    /// -1 for a button that is not among the tabs.
    int IndexOf(const Ref<AbstractSwitchButton>& button) const;
    void Activate(const Ref<AbstractSwitchButton>& target);
    void HighlightTarget(const Ref<AbstractSwitchButton>& target);
    Routine MoveHighlight(Ref<AbstractSwitchButton> target);

    Ref<StateViewContainer> _container;
    Ref<AbstractSwitchButton> _default;
    std::vector<Ref<AbstractSwitchButton>> _buttons;
    Ref<Entity> _highlight;
    /// Seconds.
    float _highlightTransition = 0.15f;
    CancellationSource _move;
    /// -1 until the first switch.
    int _index = -1;
};

} // namespace Core::UI
