/*
 * Registers the settings components by type and binds the tracker that both the window and its
 * switches require through injection.
 */
#include "services/Game.Settings/SettingsInstaller.h"

#include "services/Game.Settings/SettingsButton.h"
#include "services/Game.Settings/SettingsWindow.h"

namespace Game::Settings {

void SettingsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<SettingsButton, AuctionSettingsButton, SettingsWindow, SettingsHandles>();
}

void SettingsInstaller::Install(Container& container) {
    container.Bind<SettingsTracker>();
}

} // namespace Game::Settings
