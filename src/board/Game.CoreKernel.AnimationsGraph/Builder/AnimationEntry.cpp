/*
 * Guards and wires one animation for a builder: both public methods go through the null check
 * first, so a missing animation throws before any callback is connected or a name is read.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Builder/AnimationEntry.h"

namespace Game::CoreKernel {

GraphAnim& AnimationEntry::Animation() const {
    if (!_animation) {
        throw ArgumentError("layoutAnimation");
    }
    return *_animation;
}

std::shared_ptr<GraphAnim> AnimationEntry::Subscribe() const {
    GraphAnim& animation = Animation();
    if (_onStart) {
        animation.OnStart.Connect(_onStart);
    }
    if (_onEnd) {
        animation.OnEnd.Connect(_onEnd);
    }
    return _animation;
}

std::string AnimationEntry::ClassName() const {
    return Animation().GetType().Name();
}

} // namespace Game::CoreKernel
