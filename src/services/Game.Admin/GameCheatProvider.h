#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.GameState/IGameStateManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Admin {

/// The frame rate, and screens that are otherwise hard to reach.
class GameCheatProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;

    std::vector<CheatList> Cheats() override;

private:
    Ref<IGameStateManager> _stateManager;
    Ref<UI::WindowManager> _windowManager;
};

} // namespace Game::Admin
