/*
 * Builds a graphic's mesh when it is first needed and keeps it until it is marked dirty, then
 * submits it with a draw state. Resizing marks only the mesh, while enabling marks the layout as
 * well.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Layout.h"
#include "engine/core/Log.h"
#include "engine/fields/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& field) {
    field("color", _color);
    field("material", _material);
    field("raycast", _raycastTarget);
    field("hitMargin", _hitMargin);
}

bool Graphic::Covers(Vec2 worldPoint) const {
    const Entity& entity = Owner();
    const Vec3 scale = entity.WorldScale();
    // The point is taken to lie at the entity's own depth.
    const Vec2 local = entity.InverseTransformPoint({worldPoint, entity.Position().z});
    // A scale of zero cannot be inverted, so such a graphic covers nothing. The negated margin
    // turns the inset into growth: 10 on the left moves that edge out by 10.
    return scale.x != 0 && scale.y != 0 && Inset(GetRect().LocalRect(), -_hitMargin).Contains(local);
}

const Mesh& Graphic::GetMesh() {
    if (_meshDirty) {
        // First, so that a build that fails leaves nothing to be taken for this mesh.
        _drawn.Forget();
        _mesh.Clear();
        Guarded([&] {
            BuildMesh(_mesh);
            // Modifiers run in component order, each on the mesh that the one before it left.
            for (const auto& component : Owner().Components()) {
                if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
                    modifier && component->IsEnabled()) {
                    modifier->ModifyMesh(_mesh);
                }
            }
        });
        // Reset after the build, so a SetMeshDirty from within a build or a modifier does not
        // cause another.
        _meshDirty = false;
    }
    return _mesh;
}

void Graphic::SetLayoutDirty() {
    Layout::MarkDirty(Owner());
}

DrawState Graphic::BaseState() const {
    return {.Transform = Owner().LocalToWorld(), .Texture = GetTexture(), .Material = _material.get()};
}

void Graphic::Draw(Batcher& batcher, const DrawState& state) {
    const Mesh& mesh = GetMesh();
    batcher.Submit(mesh, state, _drawn);
}

void Graphic::OnEnable() {
    GetRect();
    SetMeshDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

void Graphic::OnRectResized() {
    // The layout is not marked, as it depends on the size that the graphic would like and not on
    // the one that it has.
    SetMeshDirty();
}

} // namespace Engine
