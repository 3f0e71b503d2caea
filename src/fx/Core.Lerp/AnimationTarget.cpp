/*
 * Fills the snapshots that moves read their end points from, and chooses between a snapshot and
 * the live entity.
 */
#include "fx/Core.Lerp/AnimationTarget.h"

namespace Core::Lerping {

// A bare point has no parent, so its local and world values are the same.
AnimationTargetPoint::AnimationTargetPoint(Vec3 position, Vec3 eulerAngles, Vec3 scale)
    : _position(position),
      _localPosition(position),
      _eulerAngles(eulerAngles),
      _localEulerAngles(eulerAngles),
      _localScale(scale) {}

AnimationTargetPoint::AnimationTargetPoint(const Entity& entity)
    : _position(entity.Position()),
      _localPosition(entity.LocalPosition()),
      _eulerAngles(ToEulerDegrees(entity.Rotation())),
      _localEulerAngles(ToEulerDegrees(entity.LocalRotation())),
      _localScale(entity.LocalScale()) {}

// The snapshot is built from the member `_entity`, which must stay declared before it. A null
// entity gives zeros, scale included.
AnimationTargetTransform::AnimationTargetTransform(Ref<Entity> entity, bool realPosition)
    : _entity(std::move(entity)),
      _realPosition(realPosition),
      _snapshot(_entity ? AnimationTargetPoint(*_entity) : AnimationTargetPoint({}, {}, {})) {}

// Once the entity is gone, this falls back to the state at construction, not to the last one seen.
AnimationTargetPoint AnimationTargetTransform::Now() const {
    return _realPosition && _entity ? AnimationTargetPoint(*_entity) : _snapshot;
}

} // namespace Core::Lerping
