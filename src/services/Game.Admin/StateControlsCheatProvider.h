#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "engine/scene/Entity.h"
#include "interfaces/Core.Interface.Admin/IAdminController.h"

namespace Game::Admin {

/// Puts the controls that a game state offers, such as a level's win and lose, on the screen for the rest of that
/// state.
class StateControlsCheatProvider final : public Object, public ICheatProvider {
public:
    std::vector<CheatList> Cheats() override;

private:
    void Show(const Ref<IAdminController>& controller);

    Ref<Entity> _screen;
};

} // namespace Game::Admin
