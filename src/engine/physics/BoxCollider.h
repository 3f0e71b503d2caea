#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A solid box. It is part of the nearest `Body` on or above its entity, and static without one.
class BoxCollider final : public Component {
    ENGINE_TYPE(BoxCollider, Component)

    void Describe(Fields& field) override;

    /// Size and offset are in the entity's own space.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// A margin around the box that rounds its corners. In world units: the entity's scale does not apply.
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius) { _edgeRadius = radius; }

    RoundedBox WorldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _size{1};
    Vec2 _offset;
    float _edgeRadius = 0;
};

} // namespace Engine
