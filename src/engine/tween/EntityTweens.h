#pragma once

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

namespace Engine {

// These start from where the entity is when their turn comes, and have it as their target.

Tween TweenPosition(Entity& entity, Vec3 to, float seconds);
Tween TweenLocalPosition(Entity& entity, Vec3 to, float seconds);
Tween TweenScale(Entity& entity, Vec3 to, float seconds);

/// Jolts the local position to and fro, `vibrato` times a second and ever less far, and ends where it began. Each jolt
/// goes back the way of the last, give or take `randomness` degrees.
Tween TweenShake(Entity& entity, float seconds, float strength, int vibrato = 10, float randomness = 90);

} // namespace Engine
