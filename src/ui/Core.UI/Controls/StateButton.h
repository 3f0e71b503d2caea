#pragma once

#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {

/// An on/off switch, shown through the states "On" and "Off". The button beside it is wired to "OnClick".
class StateButton final : public Component {
    ENGINE_TYPE(StateButton, Component)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override { action("OnClick", &StateButton::OnClick); }

    bool State() const { return _state; }
    void SetState(bool state, bool notify);
    void OnClick() { SetState(!_state, true); }

    WiredEvent Changed;

private:
    Ref<StateViewContainer> _container;
    bool _state = false;
};

} // namespace Core::UI
