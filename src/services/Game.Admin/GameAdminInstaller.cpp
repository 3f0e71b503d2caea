/*
 * Registers the admin window and binds the four cheat providers for the game, rewards, time and
 * state controls. The providers do not depend on one another here, and a further one takes a line
 * of its own in Install.
 */
#include "services/Game.Admin/GameAdminInstaller.h"

#include "services/Game.Admin/GameCheatProvider.h"
#include "services/Game.Admin/MasterWindow.h"
#include "services/Game.Admin/RewardCheatProvider.h"
#include "services/Game.Admin/StateControlsCheatProvider.h"
#include "services/Game.Admin/TimeCheatProvider.h"

namespace Game::Admin {

void GameAdminInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<MasterWindow>();
}

void GameAdminInstaller::Install(Container& container) {
    container.Bind<GameCheatProvider>();
    container.Bind<RewardCheatProvider>();
    container.Bind<TimeCheatProvider>();
    container.Bind<StateControlsCheatProvider>();
}

} // namespace Game::Admin
