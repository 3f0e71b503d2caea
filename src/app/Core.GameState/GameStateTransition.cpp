/*
 * Shows and hides a loading screen, keeping the same screen entity from one call to the other
 * while the scene beneath it is replaced.
 */
#include "app/Core.GameState/GameStateTransition.h"

#include "foundation/Core.Common/EventSystemContainer.h"

namespace Core {

Task<> GameStateTransition::Show() {
    const InputBlocker blocker(GetType().Name());
    co_await ShowScreen();
}

Task<> GameStateTransition::Hide() {
    const InputBlocker blocker(GetType().Name());
    co_await HideScreen();
}

Task<> GameStateTransition::ShowScreen() {
    // Without a UI manager or an address no screen is made, and both showing and hiding then do
    // nothing.
    if (const std::string address = LoadingScreenTemplate(); _uiManager && !address.empty()) {
        _screen = co_await _uiManager->CreateUI(_screenClass, address, UI::UILayer::None, {});
    }
    if (_screen) {
        _screen.As<Component>()->Owner().KeepAcrossScenes();
        co_await _screen->Show();
    }
}

Task<> GameStateTransition::HideScreen() {
    if (_screen) {
        co_await _screen->Hide();
        // Destroyed by hand, since it was kept across scenes and no scene load removes it.
        _screen.As<Component>()->Owner().Destroy();
    }
}

} // namespace Core
