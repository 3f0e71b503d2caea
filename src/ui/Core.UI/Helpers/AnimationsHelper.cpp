/*
 * Blends the directions of a path's two legs into one rotation.
 */
#include "ui/Core.UI/Helpers/AnimationsHelper.h"

namespace Core::UI {
namespace {

Quat UpAlong(Vec2 direction) {
    // The angle is measured from the x axis but the thing points along y, so direction (0, 1) must
    // give no turn: 90 - 90 = 0.
    return glm::angleAxis(std::atan2(direction.y, direction.x) - glm::radians(90.f), Vec3(0, 0, 1));
}

} // namespace

Quat AnimationsHelper::GetMiddleRotation(Vec2 a, Vec2 b, Vec2 c, float& weight) {
    const float first = glm::distance(a, b);
    weight = InverseLerp(0, first + glm::distance(b, c), first);
    return glm::slerp(UpAlong(b - a), UpAlong(c - b), weight);
}

Quat AnimationsHelper::GetMiddleRotation(Vec2 a, Vec2 b, Vec2 c) {
    float weight = 0;
    return GetMiddleRotation(a, b, c, weight);
}

} // namespace Core::UI
