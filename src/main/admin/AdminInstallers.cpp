/*
 * Builds the admin module list from the player's whole list, with a switch put in front of it and
 * the tools appended behind.
 */
#include "main/admin/AdminInstallers.h"

#include "editor/Game.CoreKernel.EditorState/LevelEditorInstaller.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/TintroveEditorInstaller.h"
#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/Constants.h"
#include "main/game/GameInstallers.h"
#include "services/Core.Admin.Slack/LogToSlackCheatProvider.h"
#include "services/Core.Admin/AdminPanel.h"
#include "services/Game.Admin/GameAdminInstaller.h"
#include "standins/Documents/DocumentsStandIn.h"

namespace Game {
namespace {

class AdminSwitch final : public Installer {
public:
    // Registers no type: the step serves only to raise the admin flag, which is static and so
    // holds for the whole process.
    void RegisterTypes(TypeRegistry&) override { Constants::SetAdmin(true); }
};

} // namespace

Runtime::Installers AdminInstallers() {
    Runtime::Installers all = GameInstallers();
    // The switch goes to the front, so that a pass over the list raises the flag before another
    // module has its turn.
    all.insert(all.begin(), std::make_shared<AdminSwitch>());

    // Console and cheats
    Add<Core::Admin::AdminPanelInstaller>(all);
    Add<Core::Admin::SlackInstaller>(all);
    Add<Game::Admin::GameAdminInstaller>(all);

    // Level editor
    Add<StandIns::DocumentsStandInInstaller>(all);
    Add<LevelEditor::LevelEditorProjectInstaller>(all);
    Add<LevelEditor::TintroveEditorTypesInstaller>(all);

    return all;
}

} // namespace Game
