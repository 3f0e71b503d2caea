#pragma once

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMaterial.h"

#include <memory>
#include <span>

namespace Engine {

class Sprite;
class Texture;

struct TextMeshPart {
    std::shared_ptr<Engine::Texture> Texture;
    Engine::Mesh Mesh;
};

/// In drawing order.
using TextMesh = std::vector<TextMeshPart>;

struct TextPaint {
    Engine::Color Color;
    TextMaterial Material;
    /// Only the characters before this one are drawn.
    int VisibleCharacters = 0;
    /// The text's inline sprites; a null one is left out.
    std::span<const std::shared_ptr<Sprite>> Sprites;
};

/// Lays down all shadows, then all outlines, then all faces, so that no letter's outline covers its neighbour.
TextMesh BuildTextMesh(std::span<const TextQuad> quads, const TextPaint& paint);

} // namespace Engine
