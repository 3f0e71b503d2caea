/*
 * Keeps a local position, rotation and scale, and derives world values on demand through the chain
 * of parents. The setters stamp a transform with a new number from the shared `changes` counter
 * instead of notifying children. `WorldVersion` takes the highest stamp along the chain and
 * rebuilds the matrix when that differs from the last one seen. Inverse mapping and world scale
 * skip the matrix and walk the parents directly.
 */
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Counts the changes to all transforms. One that was checked at the present count need not look at its parents.
std::uint64_t changes = 0;

Vec3 DivideOrZero(const Vec3& value, const Vec3& divisor) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
        result[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
    }
    return result;
}

/// The rotation `rotation` looks like when seen through a mirror with these signs on its axes: a reflection turns the
/// other way about every axis that it does not flip. A zero scale counts as positive.
Quat Mirrored(const Quat& rotation, const Vec3& scale) {
    const Vec3 signs(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
    const float handedness = signs.x * signs.y * signs.z;
    // With scale (-1, 1, 1) the handedness is -1 and the axis (x, y, z) becomes (x, -y, -z), so 30
    // degrees about z turn into -30. With two flips, (-1, -1, 1), a turn about z stays as it is.
    const Vec3 axis = handedness * signs * Vec3(rotation.x, rotation.y, rotation.z);
    Quat mirrored = rotation;
    mirrored.x = axis.x;
    mirrored.y = axis.y;
    mirrored.z = axis.z;
    return mirrored;
}

} // namespace

float Transform::LocalAngle() const {
    const Vec3 right = _rotation * Vec3(1, 0, 0);
    // Measured from where the x axis ends up, so it lies between -180 and 180: an angle set as 270
    // reads back as about -90.
    return glm::degrees(std::atan2(right.y, right.x));
}

void Transform::SetLocalPosition(const Vec3& position) {
    // Compares the old value with the new one; setting an equal value leaves the counter alone,
    // and cached matrices stay valid.
    if (std::exchange(_position, Vec3(position)) != _position) {
        Touch();
    }
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_rotation, Quat(rotation)) != _rotation) {
        Touch();
    }
}

void Transform::SetLocalAngle(float degrees) {
    SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_scale, Vec3(scale)) != _scale) {
        Touch();
    }
}

Quat Transform::Rotation() const {
    if (!_parentTransform) {
        return _rotation;
    }
    return _parentTransform->Rotation() * Mirrored(_rotation, _parentTransform->WorldScale());
}

Vec3 Transform::WorldScale() const {
    return _parentTransform ? _parentTransform->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    if (!_parentTransform) {
        SetLocalRotation(rotation);
        return;
    }
    // A mirror is its own inverse.
    SetLocalRotation(Mirrored(glm::conjugate(_parentTransform->Rotation()) * rotation, _parentTransform->WorldScale()));
}

const Mat4& Transform::LocalToWorld() const {
    // Called for its side effect, which brings `_world` up to date.
    WorldVersion();
    return _world;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = _parentTransform ? _parentTransform->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse of the order in which the matrix applies
    // them. Going level by level copes with a zero scale, for which the matrix has no inverse.
    return DivideOrZero(glm::conjugate(_rotation) * (inParent - _position), _scale);
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    const Vec3 inParent = _parentTransform ? _parentTransform->InverseTransformVector(world) : world;
    return DivideOrZero(glm::conjugate(_rotation) * inParent, _scale);
}

std::uint64_t Transform::WorldVersion() const {
    if (_checkedAt == changes) {
        return _worldVersion;
    }
    _checkedAt = changes;
    // If this transform was stamped 5 and its parent 7, the version is 7. The call also refreshes
    // the parent's matrix, which the code below reads directly.
    const std::uint64_t version = std::max(_changedAt, _parentTransform ? _parentTransform->WorldVersion() : 0);
    if (std::exchange(_worldVersion, version) != version) {
        Mat4 local = glm::mat4_cast(_rotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Scaling the columns of the rotation is the same as applying the scale before it.
            local[axis] *= _scale[axis];
        }
        local[3] = Vec4(_position, 1);
        _world = _parentTransform ? _parentTransform->_world * local : local;
    }
    return version;
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorld) {
    if (keepWorld) {
        // All three are read while the old parent still applies; the setters below then convert
        // them for the new one.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        _parentTransform = parent;
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    _parentTransform = parent;
    // Needed even when no local value has changed: without a new stamp, `WorldVersion` could
    // return early and leave the matrix of the old parent in place.
    Touch();
}

void Transform::Touch() {
    // Each change gets a number above all earlier ones, so the highest stamp in a chain belongs to
    // its latest change.
    _changedAt = ++changes;
}

Vec3 ToEulerDegrees(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where `asin` would give NaN, hence the clamp.
    const Vec3 radians(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(m[2][0], m[2][2]),
                       std::atan2(m[0][1], m[1][1]));
    const Vec3 degrees = glm::degrees(radians);
    // Rounding noise just below 0 must not read as a whole turn.
    return glm::max(degrees + 360.0f * Vec3(glm::lessThan(degrees, Vec3(-1e-3f))), Vec3(0));
}

Quat FromEulerDegrees(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

} // namespace Engine
