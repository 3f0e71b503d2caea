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

    const Mat4& LocalToWorld() const {
        WorldVersion();
        return _world;
    }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 TransformVector(const Vec3& local) const { return LocalToWorld() * Vec4(local, 0); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    /// Changes whenever `LocalToWorld` may have, so that whatever is derived from it can be kept until then. Asking a
    /// transform that has not moved, and whose ancestors have not, costs a comparison.
    std::uint64_t WorldVersion() const { return _stale ? Refresh() : _worldVersion; }

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

protected:
    Transform() = default;
    ~Transform();

    void SetParentTransform(const Transform* parent, bool keepWorld);

private:
    void Touch();
    /// Works out the world values of a stale transform, and of its stale ancestors first.
    std::uint64_t Refresh() const;
    /// Marks it and all below it as having to work out their world values again. Below one that is already marked,
    /// all are; and below one none of whose children has been asked since it was last marked, all still are.
    void MarkStale();
    void Link(const Transform* parent);
    void Unlink();

    const Transform* _parentTransform = nullptr;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    std::uint64_t _changedAt = 0;

    // The children, so that a move can reach all below it. In no particular order.
    mutable Transform* _firstChild = nullptr;
    Transform* _previousSibling = nullptr;
    Transform* _nextSibling = nullptr;

    mutable Mat4 _world;
    mutable std::uint64_t _worldVersion = 0;
    /// Whether it or one of its ancestors has changed since its world values were last worked out. One that is not
    /// stale has no stale ancestor either.
    mutable bool _stale = true;
    /// Whether a child may have worked out its world values since this was last marked stale.
    mutable bool _askedBelow = false;
};

/// From degrees about each axis; z is applied first, then x, then y.
Quat FromEulerDegrees(const Vec3& degrees);
/// The other way; each angle is at least 0 and below 360.
Vec3 ToEulerDegrees(const Quat& rotation);

} // namespace Engine
