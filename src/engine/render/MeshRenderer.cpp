/*
 * Submits the mesh, if there is one, with the entity's transform and this renderer's own
 * properties as overrides. Only the material and mask interaction are described as fields; the
 * mesh comes through `SetMesh`.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"

namespace Engine {

void MeshRenderer::Describe(Fields& field) {
    field("material", _material);
    field("maskInteraction", _maskInteraction);
    Super::Describe(field);
}

void MeshRenderer::Draw(Batcher& batcher, const Camera&) {
    if (_mesh) {
        batcher.Submit(*_mesh, {.Transform = Owner().LocalToWorld(),
                                .Material = _material.get(),
                                .Overrides = &_properties,
                                .MaskInteraction = _maskInteraction});
    }
}

} // namespace Engine
