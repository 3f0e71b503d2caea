/*
 * Supplies the lifecycles whose `Observe` task finishes when an effect's time is up, so whoever
 * plays the effect simply waits on that task.
 */
#pragma once

#include "interfaces/Core.Interface.Effects/EffectData.h"

namespace Core::Effects {

/// Until the token is cancelled.
class EffectInfiniteLifecycle final : public Object, public IEffectLifecycle {
    ENGINE_TYPE(EffectInfiniteLifecycle, Object)

    Task<> Observe(CancellationToken token) override;
};

/// Until `Cancel`, after which it is spent.
class EffectManualLifecycle final : public Object, public IEffectLifecycle {
    ENGINE_TYPE(EffectManualLifecycle, Object)

    Task<> Observe(CancellationToken token) override;
    void Cancel() { _cancellation.Cancel(); }

private:
    // Set by `Cancel` alone; cancelling the token given to `Observe` leaves it untouched.
    CancellationSource _cancellation;
};

// Hands its duration and the token to `Delay` and keeps no progress of its own, so one object can
// be observed again.
class TimeDurationLifecycle final : public Object, public IEffectLifecycle {
    ENGINE_TYPE(TimeDurationLifecycle, Object)

    /// Seconds of game time.
    explicit TimeDurationLifecycle(float duration = 0) : _duration(duration) {}

    void Describe(Fields& field) override;
    Task<> Observe(CancellationToken token) override;

private:
    float _duration;
};

} // namespace Core::Effects
