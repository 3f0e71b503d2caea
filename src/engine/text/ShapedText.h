#pragma once

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

#include <vector>

namespace Engine {

class Font;
class FontFace;

/// The room that a line takes above and below its baseline.
struct LineExtent {
    float Ascent = 0;
    float Descent = 0;
};

/// Lengths are in ems.
struct ShapedCharacter {
    char32_t Code = 0;
    CharacterStyle Style;
    /// A cluster of characters that are drawn as one has its whole advance on the first.
    float Advance = 0;
    LineExtent Extent;
    bool StartsCluster = false;
    bool MayBreakAfter = false;
    /// A line may end here, but had better end at an earlier place that is not weak, if there is one on the line.
    bool WeakBreakAfter = false;

    bool IsSpace() const;
};

/// Lengths are in ems.
struct ShapedGlyph {
    FontFace* Face = nullptr;
    unsigned Id = 0;
    int Character = 0;
    float Advance = 0;
    Vec2 Offset{0};
    /// How far its strokes are thickened.
    float Weight = 0;
};

/// The characters [Begin, End) between two line feeds, with their glyphs from left to right.
struct ShapedParagraph {
    int Begin = 0;
    int End = 0;
    bool RightToLeft = false;
    std::vector<ShapedGlyph> Glyphs;
};

/// Text turned into glyphs. This is the costly step, and its result holds at every font size and width.
struct ShapedText {
    std::vector<ShapedCharacter> Characters;
    std::vector<ShapedParagraph> Paragraphs;
    LineExtent EmptyLine;
    /// The characters that no font of the chain has.
    std::u32string Missing;
};

/// `outline` is how far the text's outline reaches beyond its letters, in ems: the room left between the groups of a
/// number's digits is the room that shows.
ShapedText Shape(const RichText& text, const Font& font, float outline = 0);

/// The language that texts are written in, as a code such as "fr": some rules of where a line may break are its own.
/// Text shaped before a change keeps the rules it was shaped with.
void SetTextLanguage(std::string_view code);
const std::string& TextLanguage();

} // namespace Engine
