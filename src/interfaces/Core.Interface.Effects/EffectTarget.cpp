/*
 * Hashes a target once, from its entity or its exact position, and compares targets by entity and
 * nearness.
 */
#include "interfaces/Core.Interface.Effects/EffectTarget.h"

namespace Core::Effects {
namespace {

// Zero is singled out because 0.0 and -0.0 compare equal but differ in their bits.
std::int32_t HashOf(float value) {
    return value == 0 ? 0
                      : std::bit_cast<std::int32_t>(std::isnan(value) ? std::numeric_limits<float>::infinity() : value);
}

} // namespace

EffectTarget::EffectTarget(Entity& entity)
    : _entity(entity), _hashCode(static_cast<std::int32_t>(std::hash<Ref<Entity>>()(_entity))) {}

EffectTarget::EffectTarget(Vec3 position, Quat rotation, Vec3 scale)
    : _position(position),
      _rotation(rotation),
      _scale(scale),
      _hashCode(HashOf(position.x) ^ (HashOf(position.y) << 2) ^ (HashOf(position.z) >> 2)) {}

// Compares squared distance, so positions match when they are less than about 0.00001 apart.
bool EffectTarget::operator==(const EffectTarget& other) const {
    const Vec3 apart = _position - other._position;
    return _entity.Get() == other._entity.Get() && glm::dot(apart, apart) < 9.9999994e-11f;
}

} // namespace Core::Effects
