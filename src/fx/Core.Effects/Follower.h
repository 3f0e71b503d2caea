/*
 * Lets parts of an effect track a target: the base stores the target and notifies its subclass,
 * which decides what to copy.
 */
#pragma once

#include "interfaces/Core.Interface.Effects/EffectTarget.h"

namespace Core::Effects {

/// Keeps a part of an effect at the effect's target.
class Follower : public Component {
    ENGINE_TYPE(Follower, Component)

    const EffectTarget& Target() const { return _target; }
    void SetTarget(const EffectTarget& target);

protected:
    virtual void OnSetTarget() {}

private:
    EffectTarget _target;
};

// Copies position, rotation and scale, each behind its own switch. Subclasses can override the
// setters to apply a value differently.
class TransformFollower : public Follower {
    ENGINE_TYPE(TransformFollower, Follower)

    void Describe(Fields& field) override;

protected:
    void OnSetTarget() override { Synchronize(); }
    virtual void SetPosition(Vec3 position) { Owner().SetPosition(position); }
    virtual void SetRotation(Quat rotation) { Owner().SetRotation(rotation); }
    virtual void SetScale(Vec2 scale) { Owner().SetLocalScale(Vec3(scale, 0)); }

private:
    void OnLateUpdate() override;
    void Synchronize();

    bool _position = true;
    bool _rotation = true;
    bool _scale = true;
    // When true, the transform is copied only as a target is set, so the effect stays put while
    // the target moves on.
    bool _oneTime = false;
};

} // namespace Core::Effects
