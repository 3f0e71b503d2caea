/*
 * Moves level snapshots between an undo and a redo history, and announces each restored state so
 * that listeners can refresh.
 */
#include "editor/Game.CoreKernel.EditorState/UndoManager.h"

namespace Game::LevelEditor {

void UndoManager::Inject(Injector& in) {
    in(_editorStateProvider);
    in(_dispatcher);
}

void UndoManager::Reset() {
    _undoActions.clear();
    _redoActions.clear();
    _dispatcher->Dispatch(UndoEvent::APPLIED);
}

void UndoManager::OnStateChanged() {
    Remember(_undoActions);
    // After a new edit the undone states no longer follow from the current one.
    _redoActions.clear();
}

void UndoManager::Remember(History& history) const {
    history.push_back(_editorStateProvider->GetState());
    if (history.size() > UndoLimit) {
        history.erase(history.begin());
    }
}

void UndoManager::Restore(History& from, History& to) {
    if (from.empty()) {
        return;
    }
    const UndoState state = std::move(from.back());
    from.pop_back();
    // The current state must be stored before ApplyState replaces it, or the step could not be
    // reversed.
    Remember(to);
    _editorStateProvider->ApplyState(state);
    _dispatcher->Dispatch(UndoEvent::APPLIED);
}

} // namespace Game::LevelEditor
