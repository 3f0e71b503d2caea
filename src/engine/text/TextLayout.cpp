/*
 * Turns shaped text into quads and caret places within an area. The font size is chosen first, the
 * text is then broken into lines at that size, and each line is placed from an origin that the
 * alignment gives. y points up, so lines are set downwards from the top of the text. Measuring
 * uses the same line breaking as layout, so that the two agree.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// A label that was given exactly its preferred size must not wrap or shrink over a rounding error.
constexpr float FitTolerance = 1.001f;
// Each step halves the range, so eight leave 1/256 of it: from 18 to 56, about 0.15.
constexpr int AutoSizeSteps = 8;
// In ems, from the character's origin: a square that is centred on the capitals.
constexpr Vec2 SpriteCorner{0.05f, -0.19f};
constexpr float SpriteSide = 1.15f;

BrokenText Break(const ShapedText& text, const TextFormat& format, float fontSize, float width) {
    const float limit = format.Wrap ? width * FitTolerance : std::numeric_limits<float>::infinity();
    return BreakLines(text, fontSize, limit, format.LineSpacing);
}

// A split word counts as not fitting, so that auto-sizing goes on to a smaller size instead of
// breaking it.
bool Fits(const BrokenText& broken, Vec2 room) {
    return !broken.SplitsWord && broken.Size.x <= room.x * FitTolerance && broken.Size.y <= room.y * FitTolerance;
}

float ChooseFontSize(const ShapedText& text, const TextFormat& format, Vec2 room) {
    const auto fits = [&](float size) { return Fits(Break(text, format, size, room.x), room); };
    float tooLarge = format.LargestSize();
    if (!format.AutoSize || fits(tooLarge)) {
        return tooLarge;
    }
    // Halves the range between a size taken to fit and one that does not: from 18 and 56 it tries
    // 37, then 46.5 if that fits. The smallest size is not tested itself, and is the answer when
    // nothing fits.
    float best = std::min(format.MinFontSize, tooLarge);
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const float middle = (best + tooLarge) / 2;
        (fits(middle) ? best : tooLarge) = middle;
    }
    return best;
}

/// The share of the spare room that lies before the text.
template <typename Align>
float LeadingShare(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

// Works in ems from the pen and scales by the character's size at the end. A sprite at size 40 is
// 46 wide and starts 2 to the right of the pen and 7.6 below the baseline.
void AddQuad(TextLayout& layout, const ShapedGlyph& glyph, const CharacterStyle& style, Vec2 pen) {
    Vec2 corner = SpriteCorner;
    Vec2 extent(SpriteSide);
    if (!style.Sprite) {
        const GlyphBox box = glyph.Face->Box(glyph.Id);
        corner = glyph.Offset + Vec2(box.Left, box.Bottom) / float{FontFace::PixelsPerEm};
        extent = Vec2(box.Width, box.Height) / float{FontFace::PixelsPerEm};
    }
    const float size = style.Size(layout.FontSize);
    // A glyph with no ink needs no quad; the caller still moves the pen past it.
    if (extent.x * extent.y * size <= 0) {
        return;
    }
    const Vec2 low = pen + corner * size;
    const Vec2 high = low + extent * size;
    layout.Quads.push_back({{low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)},
                            pen.y,
                            glyph.Character,
                            size,
                            glyph.Face,
                            glyph.Id,
                            glyph.Weight,
                            style});
}

// The paragraph's glyphs are in visual order, and so is any selection from them: a line needs no reordering of its own.
void PlaceLine(TextLayout& layout, const ShapedText& text, const TextLine& line, Vec2 pen) {
    const ShapedParagraph& paragraph = text.Paragraphs[line.Paragraph];
    const Vec2 lineEnd(paragraph.RightToLeft ? pen.x : pen.x + line.Width, pen.y);
    // Characters that get no glyph on this line keep the line's end as their caret, as does the
    // place after the last one. The fill runs to the end of the paragraph, so its lines must be
    // placed in order, each overwriting the carets from its own beginning.
    std::fill(layout.Carets.begin() + line.Begin, layout.Carets.begin() + paragraph.End + 1, lineEnd);
    int previous = -1;
    for (const ShapedGlyph& glyph : paragraph.Glyphs) {
        if (glyph.Character < line.Begin || glyph.Character >= line.End) {
            continue;
        }
        const ShapedCharacter& character = text.Characters[glyph.Character];
        const float size = character.Style.Size(layout.FontSize);
        // Several glyphs may belong to one character; only the first of them sets the caret.
        if (std::exchange(previous, glyph.Character) != glyph.Character) {
            // Reading from right to left, a character begins at its right edge: with the pen at
            // 100, an advance of 0.5 and size 40, the caret is at 120.
            const Vec2 caret = pen + Vec2(paragraph.RightToLeft ? character.Advance * size : 0, 0);
            int index = glyph.Character;
            // Characters that do not start a cluster share the caret of the one that does.
            do {
                layout.Carets[index++] = caret;
            } while (index < line.End && !text.Characters[index].StartsCluster);
        }
        AddQuad(layout, glyph, character.Style, pen);
        pen.x += glyph.Advance * size;
    }
}

} // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Rect area) {
    const Vec2 room = area.Size();
    TextLayout layout;
    layout.FontSize = ChooseFontSize(text, format, room);
    const BrokenText broken = Break(text, format, layout.FontSize, room.x);
    layout.LineCount = static_cast<int>(broken.Lines.size());
    layout.Size = broken.Size;
    layout.Overflows = !broken.Lines.empty() && !Fits(broken, room);

    // Gives the pen's start for a line, whose `y` is the depth of its baseline below the text's
    // top. In a room 200 high, a text 80 high that is set in the middle starts 60 below the top.
    // From right to left the share is mirrored, which leaves centred text as it is.
    const auto origin = [&](Vec2 lineSize, float height, bool rightToLeft) {
        const float share = rightToLeft ? 1 - LeadingShare(format.Align) : LeadingShare(format.Align);
        const float top = area.Max().y - (room.y - height) * LeadingShare(format.VerticalAlign);
        return Vec2(area.Min().x + (room.x - lineSize.x) * share, top - lineSize.y);
    };
    const LineExtent empty{text.EmptyLine.Ascent * layout.FontSize, text.EmptyLine.Descent * layout.FontSize};
    // One more caret than characters, so that an empty text has one too. It stands where an empty
    // line would put it.
    layout.Carets.resize(text.Characters.size() + 1, origin({0, empty.Ascent}, empty.Ascent + empty.Descent, false));
    for (const TextLine& line : broken.Lines) {
        const bool rightToLeft = text.Paragraphs[line.Paragraph].RightToLeft;
        PlaceLine(layout, text, line, origin({line.Width, line.Depth}, broken.Size.y, rightToLeft));
    }
    return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
    return Break(text, format, format.LargestSize(), width).Size;
}

} // namespace Engine
