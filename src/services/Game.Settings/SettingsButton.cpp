/*
 * Announces a click and then opens the settings window, on a layer that `OpensOnOverlay` picks.
 */
#include "services/Game.Settings/SettingsButton.h"

#include "engine/scene/WiredEvent.h"
#include "interfaces/Game.Interface.Settings/SettingsEvent.h"
#include "services/Game.Settings/SettingsWindow.h"

namespace Game::Settings {

void SettingsButton::Describe(Fields& field) {
    field("_window", _window);
    field("_canLocked", _canLocked);
}

void SettingsButton::Inject(Injector& in) {
    in(_windowManager);
    in(_tutorialLocker);
    in(_dispatcher);
}

void SettingsButton::Expose(Actions& action) {
    action("OnClick", &SettingsButton::OnClick);
}

void SettingsButton::OnClick() {
    _dispatcher->Dispatch(SettingsEvent(SettingsEvent::CLICK));
    // With `_canLocked` false the lock is not asked; with it true, a true `Check()` keeps the
    // window shut. CLICK has gone out either way.
    if (!_canLocked || !_tutorialLocker->Check()) {
        _windowManager->Show<SettingsWindowModel>(_window, OpensOnOverlay() ? UI::UILayer::Overlay : UI::UILayer::UI);
    }
}

} // namespace Game::Settings
