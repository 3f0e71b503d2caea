/*
 * Implements the handles through which tweens are set up, awaited, killed and combined. Making a
 * tween starts its run in the TweenRuns at once, and the setters then change the time line that
 * copies of the handle share. A sequence has a run of its own and takes over the time lines of the
 * tweens added to it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/PerRun.h"
#include "engine/tween/TweenRun.h"

namespace Engine {
namespace {

Task<> WaitFor(std::shared_ptr<TweenRun> run, CancellationToken token, bool completeOnCancel) {
    // Comes before the token check: a tween that has already ended ends the wait normally, even
    // with a cancelled token.
    if (!run || !run->Active) {
        co_return;
    }
    if (token.IsCancelled()) {
        run->Kill(completeOnCancel);
        throw Cancelled();
    }
    // Cancelling now kills the run, which sets the result of `Ended`; so the wait below returns
    // and does not throw.
    const auto registration =
        token.Register([weak = std::weak_ptr(run), completeOnCancel] { weak.lock()->Kill(completeOnCancel); });
    co_await run->Ended.GetTask();
}

} // namespace

Tween Tween::Progress(float seconds, std::function<void(float)> step) {
    Tween tween;
    tween._run = PerRun<TweenRuns>().Start();
    tween._run->Timeline->Duration = std::max(0.0f, seconds);
    tween._run->Timeline->Step = std::move(step);
    return tween.SetEase(Ease::OutQuad);
}

Tween Tween::SetEase(Ease ease) const {
    if (_run) {
        _run->Timeline->Ease = [ease](float t) { return Eased(ease, t); };
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (_run) {
        // The curve's value is the progress as it stands: a curve that ends at 0 brings a Between
        // tween back to its start.
        _run->Timeline->Ease = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_run) {
        _run->Timeline->Delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
    if (_run) {
        _run->Timeline->Target = std::move(target);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_run) {
        _run->Timeline->OnComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const {
    return _run && _run->Active;
}

void Tween::Kill(bool complete) const {
    // The copy keeps the run alive if a callback lets go of this handle during the kill.
    if (const auto run = _run) {
        run->Kill(complete);
    }
}

Task<> Tween::Wait(CancellationToken token, OnCancel onCancel) const {
    return WaitFor(_run, std::move(token), onCancel == OnCancel::Complete);
}

void Tween::KillOf(const Object* target, bool complete) {
    // Goes over a copy, since completion callbacks may start tweens and so change the list. Killed
    // runs leave it at the next Advance.
    for (const auto& run : std::vector(PerRun<TweenRuns>().Runs)) {
        if (target && run->Timeline->Target.Get() == target) {
            run->Kill(complete);
        }
    }
}

void Tween::KillAll() {
    // The list is emptied first, so a tween started during the loop goes into the new one and
    // lives on.
    for (const auto& run : std::exchange(PerRun<TweenRuns>().Runs, {})) {
        run->Kill(false);
    }
}

Sequence::Sequence() {
    _run = PerRun<TweenRuns>().Start();
}

Sequence& Sequence::Append(const Tween& tween) {
    // The end of all that was added so far. After Append of 1 s and Join of 2 s, the next Append
    // starts at 2.
    _run->LastAppendTime = _run->Timeline->Duration;
    return Join(tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(Progress(seconds, nullptr));
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(_run->LastAppendTime, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (tween.IsActive()) {
        Timeline& whole = *_run->Timeline;
        whole.Parts.push_back({time, tween._run->Timeline});
        // Length includes the part's delay and is taken now, so set delays before adding.
        whole.Duration = std::max(whole.Duration, time + tween._run->Timeline->Length());
        // Ends only the part's own run, or it would be played twice; the time line lives on in
        // Parts.
        tween.Kill();
    }
    return *this;
}

} // namespace Engine
