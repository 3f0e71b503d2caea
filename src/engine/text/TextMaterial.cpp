/*
 * Lists the outline and shadow settings by name, so that they can be reached as fields.
 */
#include "engine/text/TextMaterial.h"

#include "engine/fields/Fields.h"

namespace Engine {

void TextMaterial::Describe(Fields& field) {
    field("outlineWidth", OutlineWidth);
    field("outlineColor", OutlineColor);
    field("shadowOffset", ShadowOffset);
    field("shadowBlur", ShadowBlur);
    field("shadowColor", ShadowColor);
}

} // namespace Engine
