#pragma once

#include "board/Game.CoreKernel.Tintrove/BaseViewManager.h"
#include "engine/render/Camera.h"

namespace Game::LevelEditor {

using namespace CoreKernel::TintroveCore;

/// The board's views in the editor, where they have no physics.
class EditorViewManager final : public BaseViewManager {
    ENGINE_TYPE(EditorViewManager, BaseViewManager)

    void Inject(Injector& in) override;

    Vec2 PointerInWorld() const;
    /// Whether the pointer is in the low part of that cell, which the top of a block in the cell below reaches into.
    bool PointsAtBlockBelow(Tile tile) const;

    // With its mechanics.
    void ShowBlock(const BlockModel& block);
    void HideBlock(const BlockModel& block);

private:
    Ref<Camera> _camera;
};

} // namespace Game::LevelEditor
