/*
 * Plays the end of keys, locks, gums, freezes and bombs, and the explosion of a bomb with the
 * blocks it takes. The routines hold back until the view or its block reaches the right state,
 * show their effects, and finish through `CompleteImmediately`, which removes the view. Waiting is
 * done by polling once a step, so a condition that never comes true keeps its animation open.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/MechanicAnimations.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// What the two templates' "destroy" clips are given, in seconds.
constexpr float LockDestroyDuration = 0.417f;
constexpr float FreezeDestroyDuration = 0.333f;

} // namespace

// Waits twice: first for the key's block to leave, when the key is counted as collected, then for
// the view to report that it is ready to be destroyed. The sound and the removal belong to the
// second moment.
Routine DestroyKeyAnimation::Play() {
    while (!_view->IsBlockLeaving()) {
        co_yield NextStep;
    }
    Board().TryUpdateAssetCollectProgress(*_model, AssetKeys::Key);
    while (!_view->ReadyToDestroy) {
        co_yield NextStep;
    }
    PlaySound(Config().DestroyKeyAnimation.Sfx);
    CompleteImmediately();
}

void DestroyLockAnimation::DescribeLayout(LayoutFields& layout) {
    DestroyFeatureAnimation::DescribeLayout(layout);
    layout.Model("_blockModel", _blockModel);
}

Routine DestroyLockAnimation::Play() {
    while (_view->VisualCount > 0) {
        co_yield NextStep;
    }
    std::vector<std::shared_ptr<Effects::IEffect>> bursts;
    // Chains that are hidden get no burst. With none showing, the list stays empty and the wait
    // below ends at once.
    for (const Ref<SpriteRenderer>& chain : _view->Parts()) {
        if (chain->Owner().IsActiveInHierarchy()) {
            bursts.push_back(Board().PlayLockDestroyEffect(chain->Owner().Position()));
        }
    }
    // A burst that has completed without being instantiated also counts, or the lock would wait
    // for it forever.
    while (std::ranges::any_of(bursts,
                               [](const auto& burst) { return !burst->Instantiated() && !burst->IsCompleted(); })) {
        co_yield NextStep;
    }
    _view->PlayDestroy();
    PlaySound(Config().DestroyLockAnimation.Sfx);
    co_yield Delay(LockDestroyDuration);
    CompleteImmediately();
}

Routine DestroyGumAnimation::Play() {
    co_yield NextStep;
    CompleteImmediately();
}

Routine DestroyFreezeAnimation::Play() {
    // The view may be null here, as the layout is described with `AllowNull`. The effects and the
    // delay are then skipped, and only the removal is left.
    if (_view && _view->Block()) {
        for (const Vec3& position : _view->Block()->ActivePartPositions()) {
            Board().PlayFreezeDestroyEffect(position);
        }
        _view->PlayDestroy();
        co_yield Delay(FreezeDestroyDuration);
    }
    CompleteImmediately();
}

Routine DestroyBombAnimation::Play() {
    while (!_view->IsBlockLeaving()) {
        co_yield NextStep;
    }
    CompleteImmediately();
}

void ExplodeBombAnimation::DescribeLayout(LayoutFields& layout) {
    DestroyFeatureAnimation::DescribeLayout(layout);
    layout.Models("_explodedBlockModels", _explodedBlockModels).Views("_explodedBlockViews", _explodedBlockViews);
}

Routine ExplodeBombAnimation::Play() {
    const ExplodeBombAnimationConfig& config = Config().ExplodeBombAnimation;
    _view->OnExplode();
    co_yield Delay(config.ExplodeDelay);
    Board().PlayBombEffect(_view->Root().Position());
    PlaySound(config.Sfx);
    co_yield Delay(config.BlockDestroyDelay);

    std::vector<Routine> shrinks;
    // Views and models are paired by index, so both lists must keep the same order.
    for (std::size_t i = 0; i < _explodedBlockViews.size(); ++i) {
        shrinks.push_back(_explodedBlockViews[i]->Downscale(config.BlockDestroyDuration));
        ShowCollected(*_explodedBlockModels[i]);
        _explodedBlockViews[i]->IsDestroying = true;
    }
    co_yield Parallel(std::move(shrinks));
    CompleteImmediately();
}

// The blocks' views go before the bomb's own, which the base removes.
void ExplodeBombAnimation::CompleteImmediately() {
    for (const auto& block : _explodedBlockModels) {
        Board().RemoveView(*block);
        ShowCollected(*block);
    }
    DestroyFeatureAnimation::CompleteImmediately();
}

} // namespace Game::CoreKernel::TintroveCore
