/*
 * Loads fly animations with their processors and finds one by name; the first match wins, and a
 * null entry met on the way fails `Require`.
 */
#include "fx/Core.Fly/FlyAnimation.h"

namespace Core::Fly {

void FlyAnimation::Describe(Fields& field) {
    field("_processors", _processors);
}

void FlyAnimations::Describe(Fields& field) {
    field("_animations", _animations);
}

std::shared_ptr<FlyAnimation> FlyAnimations::TryGetAnimation(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_animations, [&](const auto& animation) { return Require(animation).Name() == name; });
    return found == _animations.end() ? nullptr : *found;
}

} // namespace Core::Fly
