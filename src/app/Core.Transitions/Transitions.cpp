/*
 * Plays the level screen's own animation before the common hiding, and registers the loading
 * screen types.
 */
#include "app/Core.Transitions/Transitions.h"

namespace Core {

Task<> CoreTransition::HideScreen() {
    // Without a screen of this type the animation is skipped, but the base class still hides
    // whatever it holds.
    if (const Ref<CoreLoadingScreen> screen = Screen()) {
        co_await screen->PlayHideAnimation();
    }
    co_await Super::HideScreen();
}

void TransitionsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LoadingScreen, DefaultLoadingScreen, CoreLoadingScreen>();
}

} // namespace Core
