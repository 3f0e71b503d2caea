#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where an entity is: the part of `Entity` that is about space. World values are worked out when they are asked for.
/// A scale of zero is normal; an axis that has collapsed maps every point back to 0.
class Transform {
public:
    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    /// Degrees about z, anticlockwise.
    float LocalAngle() const;

    void SetLocalPosition(const Vec3& position);
    /// Keeps z.
    void SetLocalPosition(const Vec2& position) { SetLocalPosition(Vec3(position, _position.z)); }
    void SetLocalRotation(const Quat& rotation);
    void SetLocalAngle(float degrees);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    /// The turn as drawn: `LocalToWorld` is this rotation after `WorldScale`, as long as nothing is skewed. Under a
    /// mirrored parent it therefore turns the other way from the local rotation.
    Quat Rotation() const;
    /// The product of the scales above it, signs included.
    Vec3 WorldScale() const;

    void SetPosition(const Vec3& position);
    /// Keeps z.
    void SetPosition(const Vec2& position) { SetPosition(Vec3(position, Position().z)); }
    void SetRotation(const Quat& rotation);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 TransformVector(const Vec3& local) const { return LocalToWorld() * Vec4(local, 0); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    /// Changes whenever `LocalToWorld` may have, so that whatever is derived from it can be kept until then.
    std::uint64_t WorldVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent, bool keepWorld);

private:
    void Touch();

    const Transform* _parentTransform = nullptr;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    std::uint64_t _changedAt = 0;

    mutable Mat4 _world;
    mutable std::uint64_t _worldVersion = 0;
    mutable std::uint64_t _checkedAt = 0;
};

/// From degrees about each axis; z is applied first, then x, then y.
Quat FromEulerDegrees(const Vec3& degrees);
/// The other way; each angle is at least 0 and below 360.
Vec3 ToEulerDegrees(const Quat& rotation);

} // namespace Engine
