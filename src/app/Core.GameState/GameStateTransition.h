#pragma once

#include "engine/scene/Entity.h"
#include "interfaces/Core.Interface.GameState/IGameState.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core {

/// Base of the transitions. Input is off while the screen comes and goes, and the screen outlives the old scene.
class GameStateTransition : public Object, public IGameStateTransition {
    ENGINE_TYPE(GameStateTransition, Object)

    void Inject(Injector& in) override { in.Optional(_uiManager); }

    Task<> Show() final;
    Task<> Hide() final;

protected:
    explicit GameStateTransition(const Contract& screenClass) : _screenClass(screenClass) {}

    /// Empty for a transition without a screen.
    virtual std::string LoadingScreenTemplate() const = 0;
    virtual Task<> ShowScreen();
    virtual Task<> HideScreen();

    Ref<UI::IUIComponent> _screen;

private:
    Ref<UI::IUIManager> _uiManager;
    Contract _screenClass;
};

template <class TLoadingScreen>
class GameStateTransitionOf : public GameStateTransition {
protected:
    GameStateTransitionOf() : GameStateTransition(Contract::Of<TLoadingScreen>()) {}

    Ref<TLoadingScreen> Screen() const { return _screen.As<TLoadingScreen>(); }
};

} // namespace Core
