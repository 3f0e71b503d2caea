/*
 * Builds tweens that move, scale or shake an entity. The first three hand a getter and a setter to
 * Tween::Towards, which reads the start value at the first step. The shake precomputes two curves
 * of offsets and plays them around the position found at its first step.
 */
#include "engine/tween/EntityTweens.h"

#include "engine/platform/Random.h"

namespace Engine {

// Capturing the entity is safe: a tween is never stepped once its target is gone.

Tween TweenPosition(Entity& entity, Vec3 to, float seconds) {
    return Tween::Towards([&entity] { return entity.Position(); }, to, seconds,
                          [&entity](Vec3 value) { entity.SetPosition(value); })
        .SetTarget(entity);
}

Tween TweenLocalPosition(Entity& entity, Vec3 to, float seconds) {
    return Tween::Towards([&entity] { return entity.LocalPosition(); }, to, seconds,
                          [&entity](Vec3 value) { entity.SetLocalPosition(value); })
        .SetTarget(entity);
}

Tween TweenScale(Entity& entity, Vec3 to, float seconds) {
    return Tween::Towards([&entity] { return entity.LocalScale(); }, to, seconds,
                          [&entity](Vec3 value) { entity.SetLocalScale(value); })
        .SetTarget(entity);
}

Tween TweenShake(Entity& entity, float seconds, float strength, int vibrato, float randomness) {
    // At least 2, so that even a very short shake has one key away from the origin.
    const int jolts = std::max(2, Truncate(seconds * float(vibrato)));
    std::vector<CurveKey> x = {{0, 0}, {1, 0, Ease::OutSine}};
    std::vector<CurveKey> y = x;
    float degrees = Random::Shared().Range(0.0f, 360.0f);
    // Half a second at vibrato 10 makes 5 jolts: keys at 0.2, 0.4, 0.6 and 0.8 reach 1, 0.8, 0.6
    // and 0.4 times the strength, and the key at 1 returns to 0. Curve sorts them, so the end key
    // may come first here.
    for (int jolt = 1; jolt < jolts; ++jolt) {
        const float time = float(jolt) / float(jolts);
        const float reach = strength * (1 - float(jolt - 1) / float(jolts));
        degrees += 180 + Random::Shared().Range(-randomness, randomness);
        x.push_back({time, reach * std::cos(glm::radians(degrees)), Ease::OutSine});
        y.push_back({time, reach * std::sin(glm::radians(degrees)), Ease::OutSine});
    }
    auto step = [&entity, x = Curve(x), y = Curve(y), origin = std::optional<Vec3>()](float t) mutable {
        // Kept from the first step on. Offsets from the current position would add up frame by
        // frame.
        origin = origin.value_or(entity.LocalPosition());
        entity.SetLocalPosition(*origin + Vec3(x.Evaluate(t), y.Evaluate(t), 0));
    };
    // Progress sets OutQuad, which would crowd the jolts towards the start; the keys have their
    // own ease.
    return Tween::Progress(seconds, std::move(step)).SetEase(Ease::Linear).SetTarget(entity);
}

} // namespace Engine
