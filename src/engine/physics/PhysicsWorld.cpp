#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr float TopSpeed = 100; // units per second
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 8;
constexpr float SmallestSide = 0.02f; // Box2D cannot make a polygon of closer points
constexpr std::array<Vec2, 4> Corners = {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}};

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

void AddShape(b2Body& body, const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0;
    fixture.density = 1;
    body.CreateFixture(&fixture);
}

/// Against another polygon, a polygon's own radius does not round its corners: they collide square, and snag on the
/// mouth of a gap. So a box that moves is built of four discs and the octagon between them, which has no right angle
/// to catch on a seam. A box that stands still meets only those, whose discs see its radius and whose slanted sides
/// cut its corners off, so it is one rounded polygon. That matters for speed: a fast block's margins in the broad
/// phase reach a dozen boxes, and each pair of shapes is a contact to keep.
void AddBox(b2Body& body, const RoundedBox& box) {
    const b2Transform frame(ToBox2D(box.Center), b2Rot(box.Angle));
    const auto place = [&](Vec2 point) { return b2Mul(frame, ToBox2D(point)); };
    const Vec2 half = glm::max(box.HalfSize, Vec2(SmallestSide));
    const float margin = box.Radius - b2_polygonRadius;
    if (body.GetType() == b2_staticBody && margin >= SmallestSide) {
        b2PolygonShape rounded;
        rounded.SetAsBox(half.x, half.y, ToBox2D(box.Center), box.Angle);
        rounded.m_radius = box.Radius;
        AddShape(body, rounded);
        return;
    }

    std::vector<b2Vec2> outline;
    for (const Vec2& corner : Corners) {
        if (margin < SmallestSide) {
            outline.push_back(place(corner * (half + margin)));
            continue;
        }
        outline.push_back(place(corner * (half + Vec2(margin, 0))));
        outline.push_back(place(corner * (half + Vec2(0, margin))));
        b2CircleShape disc;
        disc.m_p = place(corner * half);
        disc.m_radius = box.Radius;
        AddShape(body, disc);
    }
    b2PolygonShape polygon;
    polygon.Set(outline.data(), static_cast<int32>(outline.size()));
    AddShape(body, polygon);
}

} // namespace

bool RoundedBox::Contains(Vec2 point) const {
    const Vec2 local = FromBox2D(b2MulT(b2Rot(Angle), ToBox2D(point - Center)));
    return glm::length(glm::max(glm::abs(local) - HalfSize, Vec2(0))) <= Radius;
}

bool RoundedBox::IsNear(const RoundedBox& other) const {
    constexpr float Tolerance = 1e-3f;
    return glm::distance(Center, other.Center) < Tolerance && glm::distance(HalfSize, other.HalfSize) < Tolerance &&
           std::abs(Angle - other.Angle) < Tolerance && std::abs(Radius - other.Radius) < Tolerance;
}

PhysicsWorld::PhysicsWorld() : _world(std::make_shared<b2World>(b2Vec2(0, 0))) {
    _world->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    _world->Step(seconds, VelocityIterations, PositionIterations);
}

Solid::Solid(PhysicsWorld& world, Vec2 position) : _world(world._world) {
    b2BodyDef definition;
    definition.position = ToBox2D(position);
    definition.fixedRotation = true;
    definition.bullet = true;
    _body = _world->CreateBody(&definition);
}

Solid::~Solid() {
    _world->DestroyBody(_body);
}

void Solid::SetBoxes(const std::vector<RoundedBox>& boxes) {
    if (std::ranges::equal(boxes, _boxes, &RoundedBox::IsNear)) {
        return;
    }
    _boxes = boxes;
    MakeFixtures();
}

void Solid::MakeFixtures() {
    while (b2Fixture* fixture = _body->GetFixtureList()) {
        _body->DestroyFixture(fixture);
    }
    for (const RoundedBox& box : _boxes) {
        AddBox(*_body, box);
    }
}

void Solid::SetDynamic(bool dynamic) {
    if (dynamic == (_body->GetType() == b2_dynamicBody)) {
        return;
    }
    _body->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
    MakeFixtures();
    // A change of type drops the contacts, and only a placement has them found again before the next step's move.
    Teleport(Position());
}

Vec2 Solid::Position() const {
    return FromBox2D(_body->GetPosition());
}

void Solid::Teleport(Vec2 position) {
    _body->SetTransform(ToBox2D(position), 0);
}

Vec2 Solid::Velocity() const {
    return FromBox2D(_body->GetLinearVelocity());
}

void Solid::SetVelocity(Vec2 velocity) {
    // Box2D caps the speed only after it has solved the contacts, where a huge one drowns them in rounding errors.
    const float speed = glm::length(velocity);
    _body->SetLinearVelocity(ToBox2D(speed > TopSpeed ? velocity * (TopSpeed / speed) : velocity));
}

} // namespace Engine
