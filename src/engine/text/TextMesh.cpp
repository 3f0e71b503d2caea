/*
 * Builds the meshes that draw a laid-out text, in up to three passes: shadow, outline and face.
 * Each pass walks over the quads again. Glyphs are distance fields in a shared atlas, so a shadow
 * or an outline is the same glyph image cut off at a lower threshold, on a wider quad. Quads join
 * the last part while they share its texture, and a change of texture starts a new part.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

// All lengths here are in ems.
constexpr float FieldReach = float{GlyphAtlas::Spread} / FontFace::PixelsPerEm;
// The threshold is 0.5 at the letter's edge and falls to 0 at the field's full reach.
constexpr float FieldPerEm = 0.5f / FieldReach;
// Room for the pixel that smooths the edge, down to some ten pixels an em.
constexpr float SmoothingMargin = 0.05f;

/// One pass over the text.
struct Coat {
    /// Absent for the face, which has the text's own colours.
    std::optional<Color> color;
    // Added to the weight that the glyph has already.
    float growth = 0;
    float blur = 0;
    Vec2 offset{0};
};

/// The point at `place` in a quad whose corners are (0, 0) to (1, 1); it may lie outside.
Vec2 PointIn(const TextQuad& quad, Vec2 place) {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.Corners;
    // Goes along the bottom and top edges by x, then between them by y, and so follows corners
    // that an effect has moved. `mix` does not clamp, so a place outside extends the quad.
    return glm::mix(glm::mix(bottomLeft, bottomRight, place.x), glm::mix(topLeft, topRight, place.x), place.y);
}

// In the same order as a quad's corners. A margin of 0.1 gives places from -0.1 to 1.1.
std::array<Vec2, 4> PlacesAround(Vec2 margin) {
    return {-margin, Vec2(-margin.x, 1 + margin.y), 1.0f + margin, Vec2(1 + margin.x, -margin.y)};
}

// Keeps a reference to the paint, which must outlive the builder.
class MeshBuilder {
public:
    MeshBuilder(std::span<const TextQuad> quads, const TextPaint& paint) : _quads(quads), _paint(paint) {}

    void Apply(const Coat& coat) {
        for (const TextQuad& quad : _quads) {
            Color color = coat.color.value_or(quad.Style.Color.value_or(_paint.Color));
            // The alphas multiply, so that fading the text fades its outline and shadow too: 0.5
            // for the text and 0.5 for the coat give 0.25.
            color.a = _paint.Color.a * (quad.Style.Color ? quad.Style.Color->a : 1) * (coat.color ? coat.color->a : 1);
            if (quad.Character >= _paint.VisibleCharacters || color.a <= 0) {
                continue;
            }
            if (!quad.Style.Sprite) {
                AddGlyph(quad, coat, color);
            } else if (const auto& sprite = _paint.Sprites[*quad.Style.Sprite]; sprite && !coat.color) {
                AddSprite(quad, *sprite, color.a);
            }
        }
    }

    TextMesh Finish() && { return std::move(_parts); }

private:
    void AddGlyph(const TextQuad& quad, const Coat& coat, Color color) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(*quad.Face, quad.Glyph);
        const GlyphBox box = quad.Face->Box(quad.Glyph);
        // The field knows no distances beyond its reach, so growth has to leave room for half the
        // blur and the smoothed edge. A blur of 0.1 lowers the limit by 0.05.
        const float widest = FieldReach - SmoothingMargin - coat.blur / 2;
        const float growth = std::min(coat.growth + quad.Weight, widest);
        // In the atlas's pixels, as the glyph's box is, so that dividing by the box gives shares
        // of the quad.
        const float margin = (growth + coat.blur / 2 + SmoothingMargin) * FontFace::PixelsPerEm;
        const DistanceField field{FieldPerEm / quad.Size, 0.5f - growth * FieldPerEm, coat.blur * FieldPerEm};

        const auto places = PlacesAround(margin / Vec2(box.Width, box.Height));
        std::array<Vertex, 4> corners;
        std::ranges::transform(places, corners.begin(), [&](Vec2 place) {
            // Position and texture coordinates are widened by the same place, so the letter keeps
            // its size and only the room around it grows.
            const Vec2 position = PointIn(quad, place) + coat.offset * quad.Size;
            return Vertex{Vec3(position, 0), entry.Uv.Min() + place * entry.Uv.Size(), color, field};
        });
        MeshFor(entry.Page).AddQuad(corners);
    }

    void AddSprite(const TextQuad& quad, const Sprite& sprite, float alpha) {
        // The longer side fills the square and the other is centred: a sprite of 200 by 100 fills
        // (1, 0.5) of it.
        const Vec2 fill = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
        std::array<Vertex, 4> corners;
        std::ranges::transform(PlacesAround(Vec2(0)), corners.begin(), [&](Vec2 place) {
            const Vec2 position = PointIn(quad, 0.5f + (place - 0.5f) * fill);
            return Vertex{Vec3(position, 0), sprite.Uv().Min() + place * sprite.Uv().Size(), {1, 1, 1, alpha}};
        });
        MeshFor(sprite.GetTexture()).AddQuad(corners);
    }

    Mesh& MeshFor(const std::shared_ptr<Texture>& texture) {
        // Only the last part is compared: joining an earlier one would draw the quad beneath what
        // was added since.
        if (_parts.empty() || _parts.back().Texture != texture) {
            _parts.push_back({texture, {}});
        }
        return _parts.back().Mesh;
    }

    std::span<const TextQuad> _quads;
    const TextPaint& _paint;
    TextMesh _parts;
};

} // namespace

TextMesh BuildTextMesh(std::span<const TextQuad> quads, const TextPaint& paint) {
    const TextMaterial& material = paint.Material;
    MeshBuilder builder(quads, paint);
    if (material.ShadowOffset != Vec2(0) || material.ShadowBlur > 0) {
        // Grown by the outline's width, so that the shadow is that of the outlined letters.
        builder.Apply({material.ShadowColor.value_or(material.OutlineColor), material.OutlineWidth, material.ShadowBlur,
                       material.ShadowOffset});
    }
    if (material.OutlineWidth > 0) {
        builder.Apply({.color = material.OutlineColor, .growth = material.OutlineWidth});
    }
    builder.Apply({});
    return std::move(builder).Finish();
}

} // namespace Engine
