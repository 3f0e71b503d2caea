/*
 * Sends a block's view on a lerp flight to a point on the board.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/BoardAnimation.h"

#include "fx/Core.Lerp/LerpAnimator.h"

namespace Game::CoreKernel::TintroveCore {

void BoardAnimation::Launch(BlockView& view, const Lerping::LerpAnimation& flight, Vec2 target) {
    using Lerping::AnimationTargetPoint;
    view.PrepareToFly();
    const Lerping::LerpAnimatorData move{.Source = view.Owner(),
                                         .SourceLerp = std::make_shared<AnimationTargetPoint>(view.Owner()),
                                         .Target = std::make_shared<AnimationTargetPoint>(Vec3(target, 0))};
    // The flight is not awaited here, so a caller that must act on landing waits for `flight.Time`
    // itself.
    Lerping::LerpAnimator(flight).Play(move, false).Forget();
}

} // namespace Game::CoreKernel::TintroveCore
