/*
 * Makes the text types known to the type registry, and lets animations drive a world label's
 * opacity and colour under the names "alpha" and "color".
 */
#include "engine/text/TextInstaller.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/text/TextInput.h"
#include "engine/text/WorldLabel.h"

namespace Engine {

void TextInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Font, Label, TextInput, WorldLabel>();

    AnimatedProperties::Add<WorldLabel>("alpha", &WorldLabel::Alpha, &WorldLabel::SetAlpha);
    AnimatedProperties::Add<WorldLabel>("color", &WorldLabel::GetColor, &WorldLabel::SetColor);
}

} // namespace Engine
