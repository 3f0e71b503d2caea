#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Fields;

/// The outline and shadow of a text. Lengths are in ems, so that they follow the font size.
struct TextMaterial {
    /// How far it reaches beyond the letters: up to about 0.18, less half the shadow's blur.
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    /// y is up. There is no shadow without an offset or a blur.
    Vec2 ShadowOffset{0};
    float ShadowBlur = 0;
    /// The outline's colour when absent.
    std::optional<Color> ShadowColor;

    void Describe(Fields& field);
    bool operator==(const TextMaterial&) const = default;
};

} // namespace Engine
