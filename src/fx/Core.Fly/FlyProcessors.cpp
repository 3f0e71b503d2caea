/*
 * Moves a projectile through one stage of its flight, either to the given end or to a random spot
 * near the start. Each stage returns the target it flew to.
 */
#include "fx/Core.Fly/FlyProcessors.h"

#include "fx/Core.Lerp/LerpAnimator.h"

namespace Core::Fly {

void LerpFlyProcessor::Describe(Fields& field) {
    field("_active", _active);
    field("_animation", _animation);
    field("_fixedDelay", _fixedDelay);
    field("_delay", _delay);
}

Task<AnimationTargetPtr> LerpFlyProcessor::Play(Ref<Entity> instance, AnimationTargetPtr from, AnimationTargetPtr to,
                                                int index, CancellationToken token) {
    Lerping::LerpAnimator animator(_animation);
    const Finally dispose([&] { animator.Dispose(); });
    // With a drawn delay of 0.1, index 0 leaves at once and index 3 after 0.3 seconds; a fixed
    // delay is 0.1 for both.
    const float delay = _delay.Random() * (_fixedDelay ? 1 : static_cast<float>(index));
    co_await animator.Play({instance, from, to, delay}, false, token);
    co_return to;
}

void OffsetFlyProcessor::Describe(Fields& field) {
    field("_rangeX", _rangeX);
    field("_rangeY", _rangeY);
    Super::Describe(field);
}

Task<AnimationTargetPtr> OffsetFlyProcessor::Play(Ref<Entity> instance, AnimationTargetPtr from, AnimationTargetPtr,
                                                  int index, CancellationToken token) {
    // Drawn once per flight; drawing inside the function below would make the spot jump at every
    // evaluation.
    const Vec2 offset{_rangeX.Random(), _rangeY.Random()};
    const auto spot = std::make_shared<Lerping::AnimationTargetFunc>(
        [from, offset] { return Vec3(Require(from).Position() + offset, 0); });
    return Super::Play(instance, from, spot, index, token);
}

} // namespace Core::Fly
