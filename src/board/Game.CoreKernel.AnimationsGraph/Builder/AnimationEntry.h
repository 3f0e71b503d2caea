#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"

namespace Game::CoreKernel {

/// An animation for a builder, alone or with callbacks: `group.Add("Exit", {animation, onStart, onEnd})`.
/// A callback is null, or takes nothing or the animation as its own class; that for the end may take `bool aborted`
/// after it.
class AnimationEntry {
public:
    template <std::derived_from<GraphAnim> T, class OnStart = std::nullptr_t, class OnEnd = std::nullptr_t>
    AnimationEntry(std::shared_ptr<T> animation, OnStart onStart = nullptr, OnEnd onEnd = nullptr)
        : _animation(std::move(animation)) {
        if constexpr (!std::is_null_pointer_v<OnStart>) {
            _onStart = [onStart](GraphAnim& anim) { Call(onStart, static_cast<T&>(anim), false); };
        }
        if constexpr (!std::is_null_pointer_v<OnEnd>) {
            _onEnd = [onEnd](GraphAnim& anim, bool aborted) { Call(onEnd, static_cast<T&>(anim), aborted); };
        }
    }

    /// Connects the callbacks and gives the animation, which may not be null.
    std::shared_ptr<GraphAnim> Subscribe() const;
    std::string ClassName() const;

private:
    template <class Callback, class T>
    static void Call(const Callback& callback, T& animation, bool aborted) {
        if constexpr (std::invocable<Callback, T&, bool>) {
            callback(animation, aborted);
        } else if constexpr (std::invocable<Callback, T&>) {
            callback(animation);
        } else {
            callback();
        }
    }

    GraphAnim& Animation() const;

    std::shared_ptr<GraphAnim> _animation;
    std::function<void(GraphAnim&)> _onStart;
    std::function<void(GraphAnim&, bool)> _onEnd;
};

} // namespace Game::CoreKernel
