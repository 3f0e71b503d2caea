#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::LevelEditor {

/// A whole level, as its compact JSON.
struct UndoState {
    std::string Json;
};

struct UndoEvent {
    /// The level is about to change.
    static constexpr std::string_view CHANGED = "UndoEvent.CHANGED";
    /// After an undo, a redo or a reset.
    static constexpr std::string_view APPLIED = "UndoEvent.APPLIED";
};

class IUndoManager {
public:
    virtual ~IUndoManager() = default;

    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Reset() = 0;
};

class ILevelEditorStateProvider {
public:
    virtual ~ILevelEditorStateProvider() = default;

    virtual void ApplyState(const UndoState& state) = 0;
    virtual UndoState GetState() const = 0;
};

} // namespace Game::LevelEditor
