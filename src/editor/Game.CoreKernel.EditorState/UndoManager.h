/*
 * Declares the undo manager, which records a snapshot on each change event and treats undo and
 * redo as one operation with the two histories exchanged.
 */
#pragma once

#include "interfaces/Game.Interface.LevelEditor/IUndoManager.h"

namespace Game::LevelEditor {

/// Keeps a snapshot of the whole level from before each edit.
class UndoManager final : public Object, public IUndoManager {
public:
    // Holds for each history separately: the 21st snapshot pushes out the oldest.
    static constexpr std::size_t UndoLimit = 20;

    void Inject(Injector& in) override;
    // The state is read while the event is handled, so the event has to come before the edit is
    // visible in it.
    void Subscribe(Handlers& on) override { on(UndoEvent::CHANGED, &UndoManager::OnStateChanged); }

    void Undo() override { Restore(_undoActions, _redoActions); }
    void Redo() override { Restore(_redoActions, _undoActions); }
    void Reset() override;

    bool UndoAvailable() const { return !_undoActions.empty(); }
    bool RedoAvailable() const { return !_redoActions.empty(); }

private:
    /// Oldest first.
    using History = std::vector<UndoState>;

    void OnStateChanged();
    void Remember(History& history) const;
    void Restore(History& from, History& to);

    Ref<ILevelEditorStateProvider> _editorStateProvider;
    Ref<EventDispatcher> _dispatcher;
    History _undoActions;
    History _redoActions;
};

} // namespace Game::LevelEditor
