/*
 * Steers a dragged body towards its target.
 */
#include "board/Game.CoreKernel.Tintrove/Views/IBlockView.h"

namespace Game::CoreKernel::TintroveCore {

void IBlockView::Push(Body& body, const Curve& speedCurve, Vec2 target, float maxSpeed) {
    constexpr float MIN_DISTANCE = 1;
    constexpr float MAX_DISTANCE = 10;
    const Vec2 way = target - body.Position();
    const float squaredDistance = glm::dot(way, way);
    if (squaredDistance < MIN_DISTANCE) {
        body.SetVelocity({});
        body.MoveTo(target);
    } else {
        // Two units away the squared distance is 4, so the curve is read at 0.4. The branch above
        // keeps a zero vector from being normalised.
        body.SetVelocity(speedCurve.Evaluate(squaredDistance / MAX_DISTANCE) * maxSpeed * Normalized(way));
    }
}

} // namespace Game::CoreKernel::TintroveCore
