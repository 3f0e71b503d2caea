/*
 * Plays a block's way out: the view snaps to its model's tile, slides by its own length through
 * the exit, and is then counted as collected and removed. The slide runs in parallel with two
 * delayed bursts, and the first burst is made just before them.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/ExitBlockAnimation.h"

#include "engine/tasks/FrameLoop.h"

namespace Game::CoreKernel::TintroveCore {

void ExitBlockAnimation::DescribeLayout(LayoutFields& layout) {
    layout.Model("_blockModel", _blockModel).View("_blockView", _blockView);
    layout.Model("_exitModel", _exitModel, LayoutRefFlags::AllowConcurrent);
}

Routine ExitBlockAnimation::Play() {
    co_yield NextStep;
    _blockView->IsDestroying = true;
    _blockView->PrepareToExit();
    // The slide starts from the model's tile, wherever the view stood until now.
    const Vec2 start = Board().GetLayout().TileToPixel(_blockModel->Position());
    _blockView->Owner().SetPosition(start);

    // The direction picks the side that counts: a 2 by 3 block leaving along (1, 0) gives (2, 0),
    // so it travels two cells and takes twice the configured `Duration`. Bands 1 and 2 then burst
    // after one third and two thirds of that time.
    const Vec2 cells =
        _exitModel->DirectionVector() * Vec2i(_blockView->CalculateWidth(), _blockView->CalculateHeight());
    const float duration = Config().ExitBlockAnimation.Duration * glm::length(cells);
    Board().CreateBlockDestroyEffect(*_blockModel, *_exitModel, 0);
    PlaySound(Config().ExitBlockAnimation.Sfx);
    co_yield Parallel(Move(start, start + cells * Board().GetLayout().size, duration), Burst(1, duration / 3),
                      Burst(2, duration * 2 / 3));
    ShowCollected(*_blockModel);
    CompleteImmediately();
}

Routine ExitBlockAnimation::Move(Vec2 start, Vec2 end, float duration) {
    // A duration of zero skips the loop, so the division below never meets it.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        co_yield NextStep;
        _blockView->Owner().SetPosition(Lerp(start, end, elapsed / duration));
    }
}

Routine ExitBlockAnimation::Burst(int band, float delay) {
    for (float elapsed = 0; elapsed < delay; elapsed += Time::Delta()) {
        co_yield NextStep;
    }
    Board().CreateBlockDestroyEffect(*_blockModel, *_exitModel, band);
}

} // namespace Game::CoreKernel::TintroveCore
