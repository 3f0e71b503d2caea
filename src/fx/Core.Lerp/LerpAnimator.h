#pragma once

#include "engine/tween/Tween.h"
#include "fx/Core.Lerp/LerpAnimation.h"
#include "fx/Core.Lerp/LerpAnimatorData.h"

namespace Core::Lerping {

/// Plays moves. A move needs nothing of its animator once it has started, so the animator may be a temporary.
class LerpAnimator {
public:
    std::optional<LerpAnimation> Animation;
    /// Whether a new play first completes the one before.
    bool StopPrevious = true;

    LerpAnimator() = default;
    explicit LerpAnimator(LerpAnimation animation) : Animation(std::move(animation)) {}
    virtual ~LerpAnimator() = default;

    void SetAnimation(LerpAnimation animation) { Animation = std::move(animation); }

    /// Seconds, without the random extra. A distance is measured in the plane.
    float GetDuration(const Entity& source, const IAnimationTarget& target) const;

    /// With `complete` the move first jumps to its end, and its callback runs.
    virtual void Stop(bool complete) { _sequence.Kill(complete); }
    virtual void Kill() { _sequence.Kill(); }
    virtual void Dispose();

    /// Ends normally also when it is stopped, or cancelled on the way. During a delay the object rides on the start.
    virtual Task<> Play(const LerpAnimatorData& move, bool local, CancellationToken token = {});

protected:
    /// Warns when there is none.
    bool CheckAnimation() const;
    /// The move itself, without any delay, from wherever `start` says at each update.
    Tween MakeMove(const LerpAnimatorData& move, bool local, std::function<AnimationData()> start) const;

private:
    Tween _sequence;
};

} // namespace Core::Lerping
