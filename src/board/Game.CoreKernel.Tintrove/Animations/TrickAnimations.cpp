/*
 * Plays the two boosters that take blocks off the board, one striking a single block and one
 * drawing several away. Both open with `Begin`, which announces the start and blocks input, and
 * must reach `End` on every path, whether played through or cut short. The waits in each `Play`
 * are differences between configured moments, so that together they fill `FullDuration`, the time
 * for which the tool is shown.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/TrickAnimations.h"

#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "engine/tween/EntityTweens.h"

namespace Game::CoreKernel::TintroveCore {

using Tricks::TrickEvent;

void TrickAnimation::Begin() {
    Board().Dispatcher().Dispatch(TrickEvent(TrickEvent::START_ANIMATION));
    _blocker.emplace(Name());
}

// The blocker doubles as the mark that the trick is running, so a second call sends no second
// event. It is released before the event goes out, and listeners no longer find this trick's block
// on input.
void TrickAnimation::End() {
    if (_blocker) {
        _blocker.reset();
        Board().Dispatcher().Dispatch(TrickEvent(TrickEvent::END_ANIMATION));
    }
}

// Returns without waiting: the tool is handed back on its own after `duration`, while the caller
// goes on.
void TrickAnimation::ShowTool(const Template& tool, Vec2 position, float duration) const {
    Entity& instance = Board().InstantiateTrick(tool.Name(), tool);
    instance.SetPosition(position);
    Board().ReturnTrick(tool.Name(), instance, duration).Forget();
}

void HammerAnimation::DescribeLayout(LayoutFields& layout) {
    layout.Model("_blockModel", _blockModel).View("_blockView", _blockView);
}

Routine HammerAnimation::Play() {
    Begin();
    co_yield NextStep;
    const HammerAnimationConfig& config = Config().HammerAnimation;
    // Taken now because the effect further down needs it after the view has been removed.
    const Vec2 center = _blockView->GetCenter();
    ShowTool(Require(config.Template), center, config.FullDuration);
    co_yield Delay(config.DurationBeforeSfx);
    PlaySound(config.Sfx);
    co_yield Delay(config.Duration - config.DurationBeforeSfx);

    _blockView->IsDestroying = true;
    co_yield _blockView->Downscale(config.BlockDownscaleDuration);
    Board().RemoveView(*_blockModel);
    Board().CreateEarnEffect(*_blockModel, center);
    ShowCollected(*_blockModel);
    // What is left of the tool's time. With a `FullDuration` of 2, a `Duration` of 1.2 and a
    // downscale of 0.3, this waits 0.5, and the trick ends together with the tool.
    co_yield Delay(config.FullDuration - config.Duration - config.BlockDownscaleDuration);
    End();
}

void HammerAnimation::CompleteImmediately() {
    Board().RemoveView(*_blockModel);
    End();
}

void HoverAnimation::DescribeLayout(LayoutFields& layout) {
    layout.Models("_blockModels", _blockModels).Views("_blocksView", _blocksView);
}

Routine HoverAnimation::Play() {
    Begin();
    co_yield NextStep;
    const HoverAnimationConfig& config = Config().HoverAnimation;
    ShowTool(Require(config.Template), Board().GetLevelView().BorderRect().Center() + config.MagnetOffset,
             config.FullDuration);
    co_yield Delay(config.DelayBeforeSfx);
    PlaySound(config.HoverSfx);
    co_yield Delay(config.DelayBeforeBlockAnimationStart - config.DelayBeforeSfx);

    // The target's x is the right edge of the camera's rectangle and its y is 0, both before the
    // offset is added.
    const Vec2 target =
        Vec2(Board().GetCameraManager().GetGameplayCameraWorldRect().Max().x, 0) + config.FlyTargetOffset;
    std::vector<Routine> draws;
    for (std::size_t i = 0; i < _blocksView.size(); ++i) {
        draws.push_back(Draw(_blocksView[i], _blockModels[i], target));
        _blocksView[i]->IsDestroying = true;
    }
    co_yield Parallel(std::move(draws));
    // Input returns as soon as the blocks are gone, while the tool may still be finishing. With a
    // `FullDuration` of 3, a start at 1, a shake of 0.5 and a flight of 0.8, the last wait is 0.7.
    End();
    co_yield Delay(config.FullDuration - config.DelayBeforeBlockAnimationStart - config.BlockShakeDuration -
                   config.BlockFly.Time);
}

// Can also run during the last wait, when the trick has already ended; `End` then does nothing.
void HoverAnimation::CompleteImmediately() {
    for (const auto& block : _blockModels) {
        Board().RemoveView(*block);
    }
    End();
}

// The view, the model and the target are taken by value, since the routine is suspended several
// times and must not depend on the caller's variables.
Routine HoverAnimation::Draw(Ref<BlockView> view, std::shared_ptr<BlockModel> block, Vec2 target) {
    const HoverAnimationConfig& config = Config().HoverAnimation;
    const Vec3 strength = config.BlockShakeIntensity;
    TweenShake(view->Owner(), config.BlockShakeDuration, std::max(strength.x, strength.y));
    // The shake is started without being awaited, so this delay keeps the flight from beginning
    // until it is over.
    co_yield Delay(config.BlockShakeDuration);
    Board().CreateEarnEffect(*block, view->GetWorldBounds().Center());
    ShowCollected(*block);
    Launch(*view, config.BlockFly, target);
    co_yield Delay(config.BlockFly.Time);
    Board().RemoveView(*block);
}

} // namespace Game::CoreKernel::TintroveCore
