#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>

namespace Engine {

class FontFace;
class Texture;

/// The distance fields of the glyphs that have been drawn so far, in rows on as many pages as they need.
class GlyphAtlas {
public:
    /// How many pixels of the field surround a glyph's box. Outline and blur together cannot reach further.
    static constexpr int Spread = 16;

    struct Entry {
        std::shared_ptr<Texture> Page;
        /// Of the glyph's box, without the surround.
        Rect Uv;
    };

    static GlyphAtlas& Shared();

    /// Rasterises the glyph when it is first asked for.
    const Entry& Find(FontFace& face, unsigned glyph);

private:
    Entry Add(FontFace& face, unsigned glyph);

    std::map<std::pair<const FontFace*, unsigned>, Entry> _entries;
    std::shared_ptr<Texture> _page;
    int _x = 0;
    int _rowTop = 0;
    int _rowBottom = 0;
};

} // namespace Engine
