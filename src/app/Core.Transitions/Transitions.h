/*
 * Pairs each kind of transition with the type of its loading screen and the path of the template
 * for it. The shared sequence comes from the base class, and CoreTransition alone changes a step
 * of it, the hiding. The installer registers screen types, so that a template can name them.
 */
#pragma once

#include "app/Core.GameState/GameStateTransition.h"
#include "app/Core.Transitions/CoreLoadingScreen.h"
#include "app/Core.Transitions/DefaultLoadingScreen.h"
#include "app/Core.Transitions/LoadingScreen.h"

namespace Core {

/// Into the first state, under the splash screen.
class InitialTransition final : public GameStateTransitionOf<InitialScreen> {
    ENGINE_TYPE(InitialTransition, GameStateTransition)

    std::string LoadingScreenTemplate() const override { return {}; }
};

/// Takes over the splash screen, and ends it.
class LoadingTransition final : public GameStateTransitionOf<LoadingScreen> {
    ENGINE_TYPE(LoadingTransition, GameStateTransition)

    std::string LoadingScreenTemplate() const override { return "templates/transitions/InitialScreen"; }
};

// The screen type and the template belong together: changing one here means checking that the
// other still fits.
class DefaultTransition final : public GameStateTransitionOf<DefaultLoadingScreen> {
    ENGINE_TYPE(DefaultTransition, GameStateTransition)

    std::string LoadingScreenTemplate() const override { return "templates/transitions/LoadingScreen"; }
};

/// Into a level.
class CoreTransition final : public GameStateTransitionOf<CoreLoadingScreen> {
    ENGINE_TYPE(CoreTransition, GameStateTransition)

    std::string LoadingScreenTemplate() const override { return "templates/transitions/CoreTransitionScreen"; }

private:
    // Awaits the screen's hide animation to its end, then lets the base class finish.
    Task<> HideScreen() override;
};

class TransitionsInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Core
