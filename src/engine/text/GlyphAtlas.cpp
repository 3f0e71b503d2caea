/*
 * Builds each glyph's distance field on first request and packs it into shared texture pages, left
 * to right in rows.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr int PageSide = 2048;

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    return PerRun<GlyphAtlas>();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& face, unsigned glyph) {
    Entry& entry = _entries[{&face, glyph}];
    // A missing page marks an entry that the lookup has just created.
    if (!entry.Page) {
        entry = Add(face, glyph);
    }
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(FontFace& face, unsigned glyph) {
    const GreyImage field = DistanceTransform(face.Rasterise(glyph), Spread);
    if (_x + field.Width > PageSide) {
        _x = 0;
        // The next row starts below the tallest field of this one.
        _rowTop = _rowBottom;
    }
    if (!_page || _rowTop + field.Height > PageSide) {
        // Entries keep earlier pages alive; only the newest is filled.
        _page = std::make_shared<Texture>(PageSide, PageSide, Texture::Format::Single);
        _x = _rowTop = _rowBottom = 0;
    }
    _page->Write({_x, _rowTop, field.Width, field.Height}, field.Pixels);
    // A field 52 wide holds a box of 20, since 16 pixels surround it on each side.
    const TexelRect box{_x + Spread, _rowTop + Spread, field.Width - 2 * Spread, field.Height - 2 * Spread};
    _x += field.Width;
    _rowBottom = std::max(_rowBottom, _rowTop + field.Height);
    return {_page, _page->UvOf(box)};
}

} // namespace Engine
