#pragma once

#include "engine/text/DistanceTransform.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace Engine {

/// The pixels that a glyph's ink covers, counted from its origin on the baseline, y up.
struct GlyphBox {
    int Left = 0;
    int Bottom = 0;
    int Width = 0;
    int Height = 0;
};

/// An installed typeface, at the one size from which all others are scaled.
class FontFace {
public:
    static constexpr int PixelsPerEm = 64;

    /// A face is opened once and stays open. Throws when no such font is installed.
    static FontFace& Find(const std::string& family, const std::string& style);

    explicit FontFace(FT_FaceRec_* face);

    bool Covers(char32_t character) const;
    /// 0 when the face has no glyph for it.
    unsigned GlyphFor(char32_t character) const;
    GlyphBox Box(unsigned glyph);
    /// How far the glyph moves the pen, in ems.
    float Advance(unsigned glyph) const;
    /// Fills exactly the glyph's box.
    GreyImage Rasterise(unsigned glyph);

    FT_FaceRec_* Handle() const { return _face.get(); }

private:
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
    std::unordered_map<unsigned, GlyphBox> _boxes;
};

} // namespace Engine
