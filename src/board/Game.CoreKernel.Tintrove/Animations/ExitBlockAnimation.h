/*
 * Declares the animation of a block that leaves through an exit; `Play` combines the slide with
 * the bursts, and both share the models and the view held here.
 */
#pragma once

#include "board/Game.CoreKernel.Tintrove/Animations/BoardAnimation.h"

namespace Game::CoreKernel::TintroveCore {

/// Slides a block out through its exit, where it bursts band by band.
class ExitBlockAnimation final : public BoardAnimation {
    ENGINE_TYPE(ExitBlockAnimation, BoardAnimation)

    ExitBlockAnimation(std::shared_ptr<BlockModel> block, std::shared_ptr<ExitModel> exit)
        : _blockModel(std::move(block)), _exitModel(std::move(exit)) {}

    void DescribeLayout(LayoutFields& layout) override;

private:
    Routine Play() override;
    // Ends a normal run too: `Play` calls it last, so the view is removed the same way in both
    // cases.
    void CompleteImmediately() override { Board().RemoveView(*_blockModel); }
    Routine Move(Vec2 start, Vec2 end, float duration);
    Routine Burst(int band, float delay);

    std::shared_ptr<BlockModel> _blockModel;
    std::shared_ptr<ExitModel> _exitModel;
    Ref<BlockView> _blockView;
};

} // namespace Game::CoreKernel::TintroveCore
