/*
 * An asset that resolves its typeface lazily and chooses, character by character, which font of
 * its chain should draw.
 */
#include "engine/text/Font.h"

#include "engine/core/Text.h"
#include "engine/fields/Fields.h"
#include "engine/text/FontFace.h"

namespace Engine {

Font::Font(std::string family, std::string style) : _family(std::move(family)), _style(std::move(style)) {}

void Font::Describe(Fields& field) {
    field("family", _family);
    field("style", _style);
    field("ascent", _ascent);
    field("descent", _descent);
    field("weight", _weight);
    field("takes", _takesText);
    field("fallbacks", _fallbacks);
}

// Only loading derives the decoded characters from the text field; SetTakes replaces them without
// touching that text.
void Font::OnLoaded() {
    _takes = DecodeUtf8(_takesText);
}

FontFace& Font::Face() const {
    if (!_face) {
        _face = &FontFace::Find(_family, _style);
    }
    return *_face;
}

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) {
    _fallbacks = std::move(fallbacks);
    ++_revision;
}

const Font* Font::FindFontFor(char32_t character) const {
    for (const auto& fallback : _fallbacks) {
        // The list is searched before the face is asked, so a fallback that does not claim the
        // character is not opened here.
        if (fallback && fallback->_takes.find(character) != std::u32string::npos &&
            fallback->Face().Covers(character)) {
            return fallback.get();
        }
    }
    if (Face().Covers(character)) {
        return this;
    }
    // Reached only when this font lacks the character, so the order of the fallbacks now decides.
    // Empty entries are skipped.
    for (const auto& fallback : _fallbacks) {
        if (fallback && fallback->Face().Covers(character)) {
            return fallback.get();
        }
    }
    return nullptr;
}

} // namespace Engine
