/*
 * Describes a box in its entity's space and turns it into a world box on request, so changes to
 * the entity or the box show up at the next reading. It is listed with `Physics` only while
 * enabled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

namespace Engine {

void BoxCollider::Describe(Fields& field) {
    field("size", _size);
    field("offset", _offset);
    field("edgeRadius", _edgeRadius);
    Super::Describe(field);
}

RoundedBox BoxCollider::WorldBox() const {
    const Mat4 toWorld = Owner().LocalToWorld();
    const Vec2 right = toWorld[0];
    const Vec2 up = toWorld[1];
    // The lengths of the transformed axes are the scale: size 2 at scale 3 gives a half size of 3.
    return {.Center = toWorld * Vec4(_offset, 0, 1),
            .HalfSize = glm::abs(_size) * Vec2(glm::length(right), glm::length(up)) / 2.0f,
            .Angle = std::atan2(right.y, right.x),
            .Radius = std::max(0.0f, _edgeRadius)};
}

void BoxCollider::OnEnable() {
    PerRun<Physics>().Add(*this);
}

void BoxCollider::OnDisable() {
    PerRun<Physics>().Remove(*this);
}

} // namespace Engine
