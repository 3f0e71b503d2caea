/*
 * Passes a target to a follower and copies the chosen parts of its transform, once or on every
 * late update.
 */
#include "fx/Core.Effects/Follower.h"

namespace Core::Effects {

void Follower::SetTarget(const EffectTarget& target) {
    // Stored before the hook runs, because `Synchronize` reads it back through `Target`.
    _target = target;
    OnSetTarget();
}

void TransformFollower::Describe(Fields& field) {
    field("_position", _position);
    field("_rotation", _rotation);
    field("_scale", _scale);
    field("_oneTime", _oneTime);
}

void TransformFollower::OnLateUpdate() {
    if (!_oneTime) {
        Synchronize();
    }
}

void TransformFollower::Synchronize() {
    if (_position) {
        SetPosition(Target().GetPosition());
    }
    if (_rotation) {
        SetRotation(Target().GetRotation());
    }
    if (_scale) {
        SetScale(Target().GetScale());
    }
}

} // namespace Core::Effects
