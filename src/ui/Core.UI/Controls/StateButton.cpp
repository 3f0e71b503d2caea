/*
 * Stores a switch's state, shows it through the state container and, if asked, tells the
 * listeners.
 */
#include "ui/Core.UI/Controls/StateButton.h"

namespace Core::UI {

void StateButton::Describe(Fields& field) {
    field("container", _container);
    field("onChange", Changed);
}

void StateButton::SetState(bool state, bool notify) {
    _state = state;
    _container->SetState(state ? "On" : "Off");
    // Comes last, so listeners already read the new state.
    if (notify) {
        Changed.Emit();
    }
}

} // namespace Core::UI
