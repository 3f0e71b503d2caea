/*
 * Declares the launcher's way into this game, two asynchronous steps that depend on nothing but
 * the state manager.
 */
#pragma once

#include "app/Core.Launcher/IGameStarter.h"
#include "interfaces/Core.Interface.GameState/IGameStateManager.h"

namespace Game {

class GameStarter final : public Object, public IGameStarter {
public:
    void Inject(Injector& in) override;

    Task<> Enter(Scope scope) override;
    Task<> Start(Scope scope) override;

private:
    Ref<IGameStateManager> _stateManager;
};

} // namespace Game
