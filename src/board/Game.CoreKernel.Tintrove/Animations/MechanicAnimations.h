#pragma once

#include "board/Game.CoreKernel.Tintrove/Animations/BoardAnimation.h"
#include "board/Game.CoreKernel.Tintrove/Features/BombFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Features/FreezeFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Features/KeyFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Features/LockFeatureView.h"

namespace Game::CoreKernel::TintroveCore {

/// Takes a spent mechanic's view off the board.
template <class TModel, class TView, LayoutInjectViewFlags Flags>
class DestroyFeatureAnimation : public BoardAnimation {
public:
    explicit DestroyFeatureAnimation(std::shared_ptr<TModel> model) : _model(std::move(model)) {}

    void DescribeLayout(LayoutFields& layout) override { layout.Model("_model", _model).View("_view", _view, Flags); }

protected:
    void CompleteImmediately() override { Board().RemoveView(*_model); }

    std::shared_ptr<TModel> _model;
    Ref<TView> _view;
};

/// Flies the key to the locks, once its block has begun to leave.
class DestroyKeyAnimation final
    : public DestroyFeatureAnimation<KeyFeatureModel, KeyFeatureView, LayoutInjectViewFlags::CreateIfNotExist> {
    ENGINE_TYPE(DestroyKeyAnimation, BoardAnimation)

    using DestroyFeatureAnimation::DestroyFeatureAnimation;

private:
    Routine Play() override;
};

/// Bursts the chains, once the last key has arrived. The block cannot be moved until then.
class DestroyLockAnimation final
    : public DestroyFeatureAnimation<LockFeatureModel, LockFeatureView, LayoutInjectViewFlags::CreateIfNotExist> {
    ENGINE_TYPE(DestroyLockAnimation, BoardAnimation)

    DestroyLockAnimation(std::shared_ptr<LockFeatureModel> lock, std::shared_ptr<BlockModel> block)
        : DestroyFeatureAnimation(std::move(lock)), _blockModel(std::move(block)) {}

    void DescribeLayout(LayoutFields& layout) override;

private:
    Routine Play() override;

    std::shared_ptr<BlockModel> _blockModel;
};

/// The gum of a block that was left without partners is gone before the rules remove it.
class DestroyGumAnimation final
    : public DestroyFeatureAnimation<GumFeatureModel, GumFeatureView, LayoutInjectViewFlags::SkipAnimationIfNotExist> {
    ENGINE_TYPE(DestroyGumAnimation, BoardAnimation)

    using DestroyFeatureAnimation::DestroyFeatureAnimation;

private:
    Routine Play() override;
};

class DestroyFreezeAnimation final
    : public DestroyFeatureAnimation<FreezeFeatureModel, FreezeFeatureView, LayoutInjectViewFlags::AllowNull> {
    ENGINE_TYPE(DestroyFreezeAnimation, BoardAnimation)

    using DestroyFeatureAnimation::DestroyFeatureAnimation;

private:
    Routine Play() override;
};

/// A defused bomb goes with its block. One that has exploded has no view any more.
class DestroyBombAnimation final : public DestroyFeatureAnimation<BombFeatureModel, BombFeatureView,
                                                                  LayoutInjectViewFlags::SkipAnimationIfNotExist> {
    ENGINE_TYPE(DestroyBombAnimation, BoardAnimation)

    using DestroyFeatureAnimation::DestroyFeatureAnimation;

private:
    Routine Play() override;
};

class ExplodeBombAnimation final
    : public DestroyFeatureAnimation<BombFeatureModel, BombFeatureView, LayoutInjectViewFlags::CreateIfNotExist> {
    ENGINE_TYPE(ExplodeBombAnimation, BoardAnimation)

    ExplodeBombAnimation(std::shared_ptr<BombFeatureModel> bomb, BlockModels exploded)
        : DestroyFeatureAnimation(std::move(bomb)), _explodedBlockModels(std::move(exploded)) {}

    void DescribeLayout(LayoutFields& layout) override;

private:
    Routine Play() override;
    void CompleteImmediately() override;

    BlockModels _explodedBlockModels;
    std::vector<Ref<BlockView>> _explodedBlockViews;
};

} // namespace Game::CoreKernel::TintroveCore
