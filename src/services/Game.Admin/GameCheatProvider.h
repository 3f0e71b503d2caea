#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.GameState/IGameStateManager.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Admin {

class MasterWindowModel final : public UI::WindowModel {
public:
    MasterWindowModel() : WindowModel("templates/admin/MasterWindow") {}
};

/// A sample of the kit, with no behaviour of its own.
class MasterWindow final : public UI::WindowOf<MasterWindowModel> {
    ENGINE_TYPE(MasterWindow, UI::WindowOf<MasterWindowModel>)
};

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
