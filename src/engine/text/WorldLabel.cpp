/*
 * Draws a text block as a renderer in the world, with its own colour and mask setting.
 */
#include "engine/text/WorldLabel.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void WorldLabel::Describe(Fields& field) {
    DescribeText(field);
    field("color", _color);
    field("size", _size);
    field("pixelsPerUnit", _pixelsPerUnit);
    field("maskInteraction", _maskInteraction);
    Super::Describe(field);
}

void WorldLabel::Draw(Batcher& batcher, const Camera&) {
    // The scale applies before the entity's transform: at 100 pixels per unit, a length of 50
    // becomes 0.5 units.
    const Mat4 transform = glm::scale(Owner().LocalToWorld(), Vec3(1 / _pixelsPerUnit));
    DrawText(batcher, {.Transform = transform, .MaskInteraction = _maskInteraction}, _color);
}

} // namespace Engine
