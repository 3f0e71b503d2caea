/*
 * Looks up the level source and the puzzle's part of the editor, logs whether each was found, and
 * leaves the initialization to the second.
 */
#include "editor/Game.CoreKernel.EditorState/LevelEditorState.h"

namespace Game::LevelEditor {

void LevelEditorStateController::Inject(Injector& in) {
    in.Optional(_levelSource);
    in.Optional(_levelEditorLocal);
}

Task<> LevelEditorStateController::Initialize() {
    // The question is whether each is null, so `False` means that it was found.
    Log::Info("[LevelEditorStateController] Initialize. LevelSource is null: {} | LevelEditorLocal is null: {}",
              _levelSource ? "False" : "True", _levelEditorLocal ? "False" : "True");
    if (!_levelEditorLocal) {
        Log::Error("[LevelEditorStateController] LevelEditorLocal is null.");
        return {};
    }
    return _levelEditorLocal->Initialize();
}

} // namespace Game::LevelEditor
