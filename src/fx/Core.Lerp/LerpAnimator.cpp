/*
 * Turns a move's data into tweens: an optional lead-in that holds the object on its start, then
 * the move itself. Each update samples the animation between start and target and applies the
 * result to the object. The latest sequence is kept, so that Stop, Kill and the next Play can
 * reach it.
 */
#include "fx/Core.Lerp/LerpAnimator.h"

#include "engine/platform/Random.h"
#include "fx/Core.Lerp/LerpPath.h"

namespace Core::Lerping {

float LerpAnimator::GetDuration(const Entity& source, const IAnimationTarget& target) const {
    const LerpAnimation& animation = Require(Animation);
    if (animation.TimeSource != TimeSource::Distance) {
        return animation.Time;
    }
    // A speed of zero or less gives no duration instead of a division by zero.
    return animation.Speed > 0 ? glm::distance(Vec2(source.Position()), target.Position()) / animation.Speed : 0;
}

void LerpAnimator::Dispose() {
    Stop(true);
    _sequence = {};
}

Task<> LerpAnimator::Play(const LerpAnimatorData& move, bool local, CancellationToken token) {
    // The task is then already empty, and the move's callback does not run.
    if (!CheckAnimation()) {
        return {};
    }
    if (StopPrevious) {
        // Must come before MakeMove: completing the old move shifts the object to its end, and the
        // new duration is measured from where the object is.
        Stop(true);
    }
    const Tween main =
        MakeMove(move, local, [start = move.SourceLerp, local] { return AnimationData::Of(Require(start), local); });
    Sequence sequence;
    // A Delay of 0.5 with a random value of 0.4 and a RandomDelay of 1 waits 0.9 seconds. At zero
    // no lead-in is added.
    if (const float leadIn = move.Delay + Random::Shared().Value() * Animation->RandomDelay; leadIn > 0) {
        sequence.Append(Tween::Progress(
            leadIn, [move](float) { move.Source->SetPosition(Vec3(Require(move.SourceLerp).Position(), 0)); }));
    }
    _sequence = sequence.Append(main).SetTarget(move.Source);
    return _sequence.Wait(std::move(token));
}

bool LerpAnimator::CheckAnimation() const {
    if (!Animation) {
        Log::Warning("[Lerp Animator] Animation is not set!");
    }
    return Animation.has_value();
}

Tween LerpAnimator::MakeMove(const LerpAnimatorData& move, bool local, std::function<AnimationData()> start) const {
    // Fixed before the lead-in runs, so a target that moves later changes the path but not the
    // time.
    const float duration = GetDuration(*move.Source, Require(move.Target)) +
                           Random::Shared().Value() * Animation->RandomAdditionalDuration;
    // Copies the animation and the move, which lets the animator go away while the tween runs.
    const auto step = [animation = *Animation, move, local, start = std::move(start)](float value) {
        Animate(Sample(animation, start(), move.TargetToAnimationData(local), value), *move.Source, local);
    };
    return Tween::Progress(duration, step).SetEase(Animation->Easing).SetTarget(move.Source).OnComplete(move.Callback);
}

} // namespace Core::Lerping
