#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"

namespace Game::CoreKernel::TintroveCore {

/// Base of the animations that show what a rule has already done to the models.
class BoardAnimation : public GraphAnim {
    ENGINE_TYPE(BoardAnimation, GraphAnim)

protected:
    ViewManager& Board() const { return dynamic_cast<ViewManager&>(ViewContext()); }
    const ViewConfig& Config() const { return Board().GetViewConfig(); }
    void PlaySound(const Audio::AudioReference& sound) const { Board().AudioManager().PlaySound(sound); }
    void ShowCollected(BlockModel& block) const { Board().TryUpdateAssetCollectProgress(block, AssetKeys::Block); }
    /// Lifts the block over the frame and sets it on its way, for the flight's `Time`.
    static void Launch(BlockView& view, const Lerping::LerpAnimation& flight, Vec2 target);
};

} // namespace Game::CoreKernel::TintroveCore
