#pragma once

#include "board/Game.CoreKernel.Tintrove/Animations/BoardAnimation.h"
#include "foundation/Core.Common/EventSystemContainer.h"

namespace Game::CoreKernel::TintroveCore {

/// A booster at work. Input is off meanwhile, and the level's clock stands still.
class TrickAnimation : public BoardAnimation {
    ENGINE_TYPE(TrickAnimation, BoardAnimation)

protected:
    void Begin();
    /// Does nothing unless it has begun and not yet ended.
    void End();
    void ShowTool(const Template& tool, Vec2 position, float duration) const;

private:
    std::optional<InputBlocker> _blocker;
};

/// Strikes one block, which shrinks away.
class HammerAnimation final : public TrickAnimation {
    ENGINE_TYPE(HammerAnimation, TrickAnimation)

    explicit HammerAnimation(std::shared_ptr<BlockModel> block) : _blockModel(std::move(block)) {}

    void DescribeLayout(LayoutFields& layout) override;

private:
    Routine Play() override;
    void CompleteImmediately() override;

    std::shared_ptr<BlockModel> _blockModel;
    Ref<BlockView> _blockView;
};

/// A magnet shakes blocks loose and draws them off the screen.
class HoverAnimation final : public TrickAnimation {
    ENGINE_TYPE(HoverAnimation, TrickAnimation)

    explicit HoverAnimation(BlockModels blocks) : _blockModels(std::move(blocks)) {}

    void DescribeLayout(LayoutFields& layout) override;

private:
    Routine Play() override;
    void CompleteImmediately() override;
    Routine Draw(Ref<BlockView> view, std::shared_ptr<BlockModel> block, Vec2 target);

    BlockModels _blockModels;
    std::vector<Ref<BlockView>> _blocksView;
};

} // namespace Game::CoreKernel::TintroveCore
