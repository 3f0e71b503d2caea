#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

/// How a sprite fills an area of another size than its own.
enum class SpriteDrawMode {
    Simple, ///< Stretched as a whole.
    Sliced, ///< The border keeps its size, and the rest is stretched.
    Tiled,  ///< The border keeps its size, and the rest repeats from the bottom left.
};
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// The measures of a sprite. They are in design pixels, whatever resolution its atlas was rendered at.
struct SpriteShape {
    Vec2 Size{100};
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot{0.5f};
    /// Left, bottom, right, top.
    Vec4 Border{0};
    float PixelsPerUnit = 100;
};

/// A region of a texture.
class Sprite final : public Asset {
    ENGINE_TYPE(Sprite, Asset)

    Sprite(std::shared_ptr<Texture> texture, Rect uv, SpriteShape shape);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect Uv() const { return _uv; }
    /// In design pixels, which are also canvas units.
    Vec2 Size() const { return _shape.Size; }
    Vec2 Pivot() const { return _shape.Pivot; }
    Vec4 Border() const { return _shape.Border; }
    float PixelsPerUnit() const { return _shape.PixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const;

    /// Adds the quads that fill `area` to a mesh. `unitsPerPixel` is the size of a design pixel in the mesh, which
    /// scales borders and tiles. Borders that do not fit shrink.
    void Fill(Mesh& mesh, Rect area, SpriteDrawMode mode = SpriteDrawMode::Simple, float unitsPerPixel = 1,
              Color color = Color::White(), bool withCenter = true) const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uv;
    SpriteShape _shape;
};

} // namespace Engine
