/*
 * Describes the fields of the two mask components and computes the world box of the rectangular
 * one.
 */
#include "engine/canvas/Masks.h"

#include "engine/canvas/Layout.h"
#include "engine/fields/Fields.h"
#include "engine/render/Mesh.h"

namespace Engine {

void RectMask::Describe(Fields& field) {
    field("padding", Padding);
    field("softness", Softness);
}

Rect RectMask::Area() const {
    const RectTransform* rect = Owner().FindRect();
    // The padding is taken off in local units, so it scales with the entity.
    return BoundsOf(Inset(rect ? rect->LocalRect() : Rect(), Padding), Owner().LocalToWorld());
}

void Mask::Describe(Fields& field) {
    field("showGraphic", ShowsGraphic);
}

} // namespace Engine
