#pragma once

#include "editor/Core.Interface.UISolution/Styles.h"
#include "interfaces/Game.Interface.LevelEditor/ILevelSource.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/LevelData.h"

namespace Game::LevelEditor {

using Toolkit::Element;

/// What the editor's frame asks of the part that knows the puzzle.
class ILevelEditorLocal {
public:
    virtual ~ILevelEditorLocal() = default;

    virtual Task<> Initialize() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    /// A test run of that level, or else of the board.
    virtual void PlayLevel(const std::shared_ptr<ILevel>& overrideLevel) = 0;
    /// Without a level, or without data, it shows a new one. The undo history starts afresh.
    virtual Task<> Populate(std::shared_ptr<ILevel> level) = 0;
    virtual std::shared_ptr<CoreKernel::TintroveCore::LevelData> GetLevelData() const = 0;
    virtual void CreatePanels(Element& root) = 0;
};

} // namespace Game::LevelEditor
