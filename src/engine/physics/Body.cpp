/*
 * Keeps a solid and its entity together. Before a step the solid takes up outside changes to the
 * entity, its boxes and any move target; between steps `Interpolate` places a dynamic body's
 * entity between the last two positions. `_shown` tells those writes from outside ones.
 */
#include "engine/physics/Body.h"

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

namespace Engine {

void Body::Describe(Fields& field) {
    field("type", _type);
    Super::Describe(field);
}

void Body::SetType(BodyType type) {
    if (_solid && type != _type) {
        // Brings the entity up to the solid while `_type` is still the old one, since a static
        // body is not interpolated.
        Interpolate(1);
        _previous = _solid->Position();
        _moveTarget.reset();
        _solid->SetDynamic(type == BodyType::Dynamic);
    }
    _type = type;
}

Vec2 Body::Position() {
    if (!_solid) {
        return Owner().Position();
    }
    FollowEntity();
    return _solid->Position();
}

void Body::SetVelocity(Vec2 velocity) {
    _moveTarget.reset();
    // A velocity that is not finite leaves the current one in place.
    if (_solid && std::isfinite(glm::length(velocity))) {
        _solid->SetVelocity(velocity);
    }
}

void Body::MoveTo(Vec2 target) {
    _moveTarget = target;
}

void Body::OnEnable() {
    _previous = _shown = Owner().Position();
    _solid.emplace(PerRun<Physics>().Add(*this), _shown);
    _solid->SetDynamic(_type == BodyType::Dynamic);
}

void Body::OnDisable() {
    _solid.reset();
    _moveTarget.reset();
    PerRun<Physics>().Remove(*this);
}

void Body::FollowEntity() {
    constexpr float RoundingNoise = 1e-4f;
    if (const Vec2 position = Owner().Position(); glm::distance(position, _shown) > RoundingNoise) {
        // Moving `_previous` too keeps the entity from sliding across the gap after a teleport.
        _previous = _shown = position;
        _solid->Teleport(position);
    }
}

void Body::BeforeStep(const std::vector<RoundedBox>& boxes, float seconds) {
    _previous = Position();
    _solid->SetBoxes(boxes);
    // `SetVelocity` clears the target, so it is put back for `AfterStep` to see. Going 0.5 units
    // in 0.02 seconds asks for a velocity of 25.
    if (const auto target = _moveTarget) {
        SetVelocity((*target - _previous) / seconds);
        _moveTarget = target;
    }
}

void Body::AfterStep() {
    if (_moveTarget) {
        SetVelocity({});
    }
}

void Body::Interpolate(float fraction) {
    if (_type == BodyType::Dynamic) {
        const Vec2 current = Position();
        Owner().SetPosition(Lerp(_previous, current, fraction));
        // Reads back what the entity reports, which is what `FollowEntity` compares.
        _shown = Owner().Position();
    }
}

} // namespace Engine
