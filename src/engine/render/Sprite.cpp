/*
 * Turns a sprite into quads: a single stretched one, or a grid of border and middle strips. `Fill`
 * runs `ForEachStrip` over the rows and, within each row, over the columns, so a quad is the
 * crossing of two strips. Both axes share the same arithmetic, and a negative width or height
 * mirrors the picture.
 */
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// Beyond this many along one axis, tiles are stretched instead.
constexpr float MaxTiles = 128;

/// A stretch of one axis: where it lies in the mesh, and which fraction of the sprite it shows.
struct Strip {
    float from;
    float to;
    float spriteFrom;
    float spriteTo;
    bool isMiddle;
};

/// One axis of a sprite, in design pixels.
struct Axis {
    float size;
    float lowBorder;
    float highBorder;
};

template <class Visit>
void ForEachStrip(Axis axis, float start, float length, float unitsPerPixel, bool tiled, const Visit& visit) {
    const float borders = (axis.lowBorder + axis.highBorder) * unitsPerPixel;
    // With borders of 20 + 20 and a length of 30 the scale drops to 0.75, so both borders meet at
    // 15 and no middle is left. The sign of `length` carries over, so a mirrored axis runs
    // backwards from `start`.
    const float scale =
        std::copysign(unitsPerPixel, length) * (borders > std::abs(length) ? std::abs(length) / borders : 1);
    const float low = start + axis.lowBorder * scale;
    const float high = start + length - axis.highBorder * scale;
    const float spriteLow = axis.lowBorder / axis.size;
    const float spriteHigh = 1 - axis.highBorder / axis.size;

    if (axis.lowBorder > 0) {
        visit(Strip{start, low, 0, spriteLow, false});
    }
    if (std::abs(length) > borders) {
        const float tile = (axis.size - axis.lowBorder - axis.highBorder) * scale;
        // A sprite of 100 with borders of 10 over a length of 220 gives 200 / 80 = 2.5 tiles: the
        // third strip takes half a tile's room and shows half of the middle. A sprite that is all
        // border has no tile to divide by.
        const float tiles = tiled && tile != 0 ? std::min((high - low) / tile, MaxTiles) : 1;
        for (int i = 0; i < tiles; ++i) {
            const float part = std::min(tiles - i, 1.f);
            visit(Strip{std::lerp(low, high, i / tiles), std::lerp(low, high, (i + part) / tiles), spriteLow,
                        std::lerp(spriteLow, spriteHigh, part), true});
        }
    }
    if (axis.highBorder > 0) {
        visit(Strip{high, start + length, spriteHigh, 1, false});
    }
}

} // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect uv, SpriteShape shape)
    : _texture(std::move(texture)), _uv(uv), _shape(shape) {}

Rect Sprite::Bounds() const {
    const Vec2 size = _shape.Size / _shape.PixelsPerUnit;
    return {-_shape.Pivot.x * size.x, -_shape.Pivot.y * size.y, size.x, size.y};
}

void Sprite::Fill(Mesh& mesh, Rect area, SpriteDrawMode mode, float unitsPerPixel, Color color, bool withCenter) const {
    // A simple fill ignores `unitsPerPixel` and `withCenter`.
    if (mode == SpriteDrawMode::Simple) {
        mesh.AddQuad(area, _uv, color);
        return;
    }
    const bool tiled = mode == SpriteDrawMode::Tiled;
    const Axis across{_shape.Size.x, _shape.Border.x, _shape.Border.z};
    const Axis up{_shape.Size.y, _shape.Border.y, _shape.Border.w};
    ForEachStrip(up, area.y, area.height, unitsPerPixel, tiled, [&](const Strip& row) {
        ForEachStrip(across, area.x, area.width, unitsPerPixel, tiled, [&](const Strip& column) {
            if (!withCenter && row.isMiddle && column.isMiddle) {
                return;
            }
            const Rect part = Rect::FromCorners({column.spriteFrom, row.spriteFrom}, {column.spriteTo, row.spriteTo});
            mesh.AddQuad(Rect::FromCorners({column.from, row.from}, {column.to, row.to}), PartOf(_uv, part), color);
        });
    });
}

} // namespace Engine
