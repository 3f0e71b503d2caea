/*
 * Registers the mask while it is enabled and, when drawn, hands its shape to the batcher.
 */
#include "engine/render/SpriteMask.h"

#include "engine/fields/Fields.h"
#include "engine/render/Enabled.h"
#include "engine/scene/Entity.h"

namespace Engine {

void SpriteMask::Describe(Fields& field) {
    field("sprite", _sprite);
    Super::Describe(field);
}

void SpriteMask::Draw(Batcher& batcher) {
    // Refilled on each draw, so a newly set sprite shows without any tracking.
    _mesh.Clear();
    if (_sprite) {
        _sprite->Fill(_mesh, _sprite->Bounds());
    } else {
        // Needs no texture coordinates, since no texture goes with it.
        _mesh.AddQuad(Rect::FromCenter(Vec2(0), Vec2(1)), {});
    }
    batcher.AddSpriteMask(
        _mesh, {.Transform = Owner().LocalToWorld(), .Texture = _sprite ? _sprite->GetTexture().get() : nullptr});
}

void SpriteMask::OnEnable() {
    Enabled<SpriteMask>::Add(this);
}

void SpriteMask::OnDisable() {
    Enabled<SpriteMask>::Remove(this);
}

} // namespace Engine
