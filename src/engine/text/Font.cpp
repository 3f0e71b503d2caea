#include "engine/text/Font.h"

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
    field("fallbacks", _fallbacks);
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
    if (Face().Covers(character)) {
        return this;
    }
    for (const auto& fallback : _fallbacks) {
        if (fallback && fallback->Face().Covers(character)) {
            return fallback.get();
        }
    }
    return nullptr;
}

} // namespace Engine
