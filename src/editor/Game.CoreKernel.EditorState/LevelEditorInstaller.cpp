/*
 * Registers the editor in two places. The project installer makes the state and its types known
 * and binds the cheat that enters it, so neither depends on the editor's scene. The scene's
 * installer binds the services that work inside it, among them the parameters of this visit.
 */
#include "editor/Game.CoreKernel.EditorState/LevelEditorInstaller.h"

#include "app/Core.Cheats/CheatItems.h"
#include "app/Core.Cheats/CheatList.h"
#include "app/Core.Transitions/Transitions.h"
#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"
#include "editor/Game.CoreKernel.EditorState/LevelEditorHUD.h"
#include "editor/Game.CoreKernel.EditorState/LevelEditorState.h"
#include "editor/Game.CoreKernel.EditorState/UndoManager.h"
#include "interfaces/Core.Interface.GameState/IGameStateManager.h"

namespace Game::LevelEditor {
namespace {

class LevelEditorCheatProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override { in(_stateManager); }

    std::vector<CheatList> Cheats() override {
        // The action keeps `this`, so the provider must outlive the lists it gives out.
        const auto show = [this] { _stateManager->Enter<LevelEditorState, DefaultTransition>().Forget(); };
        return {{"Level Editor", {Core::Cheats::Hiding("Show Level Editor", show)}}};
    }

private:
    Ref<IGameStateManager> _stateManager;
};

} // namespace

void LevelEditorInstaller::Install(Container& container) {
    // Read from the holder at the time of installing. There may be no parameters, which the HUD
    // treats as three empty values.
    container.Bind<LevelEditorStateContext>(_holder->Params());
    container.Bind<LevelEditorStateController>();
    container.Bind<LevelEditorContextMenuController>().Eager();
    container.Bind<GroupsLevelsManager>().Eager();
    container.Bind<UndoManager>().Eager();
}

void LevelEditorProjectInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LevelEditorState, LevelEditorInstaller, Toolkit::Document, Toolkit::Stylesheet>();
}

void LevelEditorProjectInstaller::Install(Container& container) {
    container.Bind<LevelEditorCheatProvider>();
}

} // namespace Game::LevelEditor
