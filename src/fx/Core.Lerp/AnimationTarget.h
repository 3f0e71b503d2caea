#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Lerping {

/// An end point of a move, read whenever it is needed. Angles are in degrees.
class IAnimationTarget {
public:
    virtual ~IAnimationTarget() = default;

    virtual Vec2 LocalPosition() const = 0;
    virtual Vec2 Position() const = 0;
    virtual Vec3 LocalEulerAngles() const = 0;
    virtual Vec3 EulerAngles() const = 0;
    virtual Vec3 LocalScale() const = 0;
};

using AnimationTargetPtr = std::shared_ptr<const IAnimationTarget>;

/// A fixed point, or a snapshot of an entity.
class AnimationTargetPoint final : public IAnimationTarget {
public:
    explicit AnimationTargetPoint(Vec3 position, Vec3 eulerAngles = {}, Vec3 scale = Vec3(1));
    explicit AnimationTargetPoint(const Entity& entity);

    Vec2 LocalPosition() const override { return _localPosition; }
    Vec2 Position() const override { return _position; }
    Vec3 LocalEulerAngles() const override { return _localEulerAngles; }
    Vec3 EulerAngles() const override { return _eulerAngles; }
    Vec3 LocalScale() const override { return _localScale; }

private:
    Vec3 _position;
    Vec3 _localPosition;
    Vec3 _eulerAngles;
    Vec3 _localEulerAngles;
    Vec3 _localScale;
};

/// A snapshot of an entity; with `realPosition` the entity itself, for as long as it exists.
class AnimationTargetTransform final : public IAnimationTarget {
public:
    explicit AnimationTargetTransform(Ref<Entity> entity, bool realPosition = false);

    Vec2 LocalPosition() const override { return Now().LocalPosition(); }
    Vec2 Position() const override { return Now().Position(); }
    Vec3 LocalEulerAngles() const override { return Now().LocalEulerAngles(); }
    Vec3 EulerAngles() const override { return Now().EulerAngles(); }
    Vec3 LocalScale() const override { return Now().LocalScale(); }

private:
    AnimationTargetPoint Now() const;

    Ref<Entity> _entity;
    bool _realPosition;
    AnimationTargetPoint _snapshot;
};

/// A point that is asked for at every read.
class AnimationTargetFunc final : public IAnimationTarget {
public:
    explicit AnimationTargetFunc(std::function<Vec3()> position) : _position(std::move(position)) {}

    Vec2 LocalPosition() const override { return _position(); }
    Vec2 Position() const override { return _position(); }
    Vec3 LocalEulerAngles() const override { return {}; }
    Vec3 EulerAngles() const override { return {}; }
    Vec3 LocalScale() const override { return Vec3(1); }

private:
    std::function<Vec3()> _position;
};

} // namespace Core::Lerping
