#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Effects {

/// Where an effect is shown: at an entity, for as long as that exists, or at a fixed place.
class EffectTarget {
public:
    EffectTarget(Entity& entity);
    EffectTarget(Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3(1));

    Vec3 GetPosition() const { return _entity ? _entity->Position() : _position; }
    Quat GetRotation() const { return _entity ? _entity->Rotation() : _rotation; }
    Vec3 GetScale() const { return _entity ? _entity->WorldScale() : _scale; }

    /// Of the exact coordinates, so targets that are equal but not identical seldom share it.
    std::int32_t HashCode() const { return _hashCode; }
    /// The same entity, and next to the same position. Rotation and scale do not count.
    bool operator==(const EffectTarget& other) const;

private:
    Ref<Entity> _entity;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    std::int32_t _hashCode;
};

} // namespace Core::Effects
