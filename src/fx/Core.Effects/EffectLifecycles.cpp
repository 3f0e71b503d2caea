/*
 * Implements three ways of deciding how long an effect stays: until its token is cancelled, until
 * it is ended by hand, or for a set time.
 */
#include "fx/Core.Effects/EffectLifecycles.h"

namespace Core::Effects {

Task<> EffectInfiniteLifecycle::Observe(CancellationToken token) {
    co_await Until([&] { return token.IsCancelled(); });
}

Task<> EffectManualLifecycle::Observe(CancellationToken token) {
    if (_cancellation.IsCancelled()) {
        throw StateError("A cancelled lifecycle cannot be observed again.");
    }
    // Either signal ends the wait, but only `Cancel` spends the lifecycle.
    co_await Until([&] { return _cancellation.IsCancelled() || token.IsCancelled(); });
}

void TimeDurationLifecycle::Describe(Fields& field) {
    field("_duration", _duration);
}

Task<> TimeDurationLifecycle::Observe(CancellationToken token) {
    return Delay(_duration, std::move(token));
}

} // namespace Core::Effects
