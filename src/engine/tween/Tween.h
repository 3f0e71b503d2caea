#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Curve.h"

namespace Engine {

struct TweenRun;

/// What a cancelled wait does to its tween.
enum class OnCancel { Kill, Complete };

/// A handle to a change that runs over game time, from the moment it is made. Dropping the handle does not stop it,
/// and an empty handle does nothing.
///
///     co_await Tween::Between(0.0f, 1.0f, 0.3f, [this](float alpha) { SetAlpha(alpha); })
///         .SetEase(Ease::OutBack).SetTarget(this).Wait(token);
class Tween {
public:
    Tween() = default;

    /// Calls `step` each frame with the eased progress, which is exactly 1 at the last call. The ease is `OutQuad`.
    static Tween Progress(float seconds, std::function<void(float)> step);

    template <class T, class Setter>
    static Tween Between(T from, T to, float seconds, Setter set) {
        return Progress(seconds, [=](float t) mutable { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
    }

    /// Starts from what `get` gives when the tween's turn comes, after any delay.
    template <class T, class Getter, class Setter>
    static Tween Towards(Getter get, T to, float seconds, Setter set) {
        return Progress(seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) {
                from = get();
            }
            set(t == 1 ? to : LerpUnclamped(*from, to, t));
        });
    }

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `KillOf` finds the tween by its target, and it dies with it; so its callbacks may capture the target's `this`.
    Tween SetTarget(Ref<Object> target) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;

    /// With `complete` the tween first jumps to its end, and its completion callbacks run.
    void Kill(bool complete = false) const;

    /// Ends normally when the tween completes or is killed, also by `token`. Only a token that was cancelled
    /// beforehand ends the wait as cancelled.
    Task<> Wait(CancellationToken token = {}, OnCancel onCancel = OnCancel::Kill) const;

    static void KillOf(const Object* target, bool complete = false);
    static void KillAll();

protected:
    friend class Sequence;

    std::shared_ptr<TweenRun> _run;
};

/// Tweens placed on one time line. A tween that is added belongs to the sequence from then on, and its own handle is
/// spent. The ease is linear; another one bends the time of the whole.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Starts with the tween that was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
};

} // namespace Engine
