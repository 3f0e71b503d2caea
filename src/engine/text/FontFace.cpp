/*
 * Looks up typefaces by family and style through fontconfig and opens them with FreeType at one
 * fixed size. A single static registry owns the library and the opened faces. Measuring and
 * rasterising both load the glyph into the face's one glyph slot, so an outline is good only until
 * the next load on that face.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Errors.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>

namespace Engine {
namespace {

// Ties a C handle to the function that frees it, so that it is released on a throw as well. A null
// handle is not passed to that function.
template <typename T, typename Destroy>
std::unique_ptr<T, Destroy> Own(T* handle, Destroy destroy) {
    return {handle, destroy};
}

const FcChar8* AsFontconfigText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

class InstalledFonts {
public:
    InstalledFonts() {
        if (!FcInit() || FT_Init_FreeType(&_library) != 0) {
            throw Error("The font libraries could not be started");
        }
    }

    InstalledFonts(const InstalledFonts&) = delete;
    InstalledFonts& operator=(const InstalledFonts&) = delete;

    ~InstalledFonts() {
        // The faces must go before the library: FT_Done_FreeType destroys those still open, and
        // the map's own destruction, which follows this body, would then free them again.
        _faces.clear();
        FT_Done_FreeType(_library);
        FcFini();
    }

    FontFace& Find(const std::string& family, const std::string& style) {
        const std::pair name(family, style);
        auto found = _faces.find(name);
        if (found == _faces.end()) {
            // Open runs before the insertion, so a font that is not found leaves no entry. Map
            // nodes do not move, so references handed out earlier stay valid.
            found = _faces.emplace(name, Open(family, style)).first;
        }
        return found->second;
    }

private:
    // Lists rather than matches: a match would quietly answer with some other font.
    FT_Face Open(const std::string& family, const std::string& style) const {
        const auto pattern = Own(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(pattern.get(), FC_FAMILY, AsFontconfigText(family));
        FcPatternAddString(pattern.get(), FC_STYLE, AsFontconfigText(style));
        const auto wanted = Own(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
        const auto fonts = Own(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);

        // The pattern owns this string, so `fonts` has to live until the face is opened.
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        // If several files match, the first listed is taken. The index picks the face within a
        // file that holds more than one.
        if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &index) != FcResultMatch ||
            FT_New_Face(_library, reinterpret_cast<const char*>(file), index, &face) != 0) {
            throw Error("The font '{} {}' is not installed", family, style);
        }
        return face;
    }

    FT_Library _library = nullptr;
    std::map<std::pair<std::string, std::string>, FontFace> _faces;
};

// Null when the glyph cannot be loaded. Unhinted outlines keep their true shape for scaling, and
// embedded bitmaps are refused because they have no outline.
FT_Outline* LoadOutline(FT_Face face, unsigned glyph) {
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 ? &face->glyph->outline : nullptr;
}

// FreeType counts in 64ths of a pixel.
constexpr int SubpixelBits = 6;
constexpr int Subpixels = 1 << SubpixelBits;

// Rounds outwards to whole pixels: xMin -10 and xMax 650 become -1 and 11, a width of 12. The
// control box also encloses the curves' control points, so it may exceed the ink but does not cut
// it. A glyph without points, such as a space, gives an empty box.
GlyphBox Measure(const FT_Outline* outline) {
    if (!outline || outline->n_points == 0) {
        return {};
    }
    FT_BBox bounds;
    FT_Outline_Get_CBox(outline, &bounds);
    const auto floor = [](FT_Pos value) { return static_cast<int>(value >> SubpixelBits); };
    const auto ceil = [&](FT_Pos value) { return floor(value + Subpixels - 1); };
    const int left = floor(bounds.xMin);
    const int bottom = floor(bounds.yMin);
    return {left, bottom, ceil(bounds.xMax) - left, ceil(bounds.yMax) - bottom};
}

} // namespace

FontFace& FontFace::Find(const std::string& family, const std::string& style) {
    static InstalledFonts fonts;
    return fonts.Find(family, style);
}

// Takes ownership of the face. The size is set once here, and every measurement below depends on
// it.
FontFace::FontFace(FT_Face face) : _face(face, FT_Done_Face) {
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
}

bool FontFace::Covers(char32_t character) const {
    return GlyphFor(character) != 0;
}

unsigned FontFace::GlyphFor(char32_t character) const {
    return FT_Get_Char_Index(_face.get(), character);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0; // in 65536ths of a pixel
    FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_HINTING, &advance);
    // An advance of 32 pixels arrives as 2097152 and comes out as 0.5 em.
    return static_cast<float>(advance) / (65536.0f * PixelsPerEm);
}

GlyphBox FontFace::Box(unsigned glyph) {
    const auto [entry, isNew] = _boxes.try_emplace(glyph);
    // Empty boxes are remembered too, so a blank glyph is not loaded again.
    if (isNew) {
        entry->second = Measure(LoadOutline(_face.get(), glyph));
    }
    return entry->second;
}

GreyImage FontFace::Rasterise(unsigned glyph) {
    FT_Outline* outline = LoadOutline(_face.get(), glyph);
    const GlyphBox box = Measure(outline);
    GreyImage image{box.Width, box.Height, std::vector<std::uint8_t>(box.Width * box.Height)};
    // Blank and unloadable glyphs stop here, so the outline is not null below.
    if (image.Pixels.empty()) {
        return image;
    }
    FT_Bitmap target{};
    target.rows = box.Height;
    target.width = box.Width;
    // A positive pitch puts the top row first, as GreyImage expects, with no padding between rows.
    target.pitch = box.Width;
    target.buffer = image.Pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Brings the box's lower left corner to the bitmap's origin: a Left of -1 shifts the outline
    // by +64, one whole pixel. This alters the glyph slot, which is harmless as each use loads the
    // glyph anew.
    FT_Outline_Translate(outline, -box.Left * Subpixels, -box.Bottom * Subpixels);
    FT_Outline_Get_Bitmap(_face->glyph->library, outline, &target);
    return image;
}

} // namespace Engine
