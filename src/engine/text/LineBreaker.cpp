/*
 * Splits shaped text into lines for one font size and width. BreakLines walks each paragraph, asks
 * FindLineEnd where the next line stops and trims the spaces there. Measure then fills in the
 * line's width and extent, and Append stacks it below the earlier ones. Measure must run before
 * Append, which reads the finished extents.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace Engine {
namespace {

struct LineEnd {
    int next = 0;
    bool splitsWord = false;
};

// A line that ends at a strong break rather than a later weak one must still fill this share of its width.
constexpr float StrongBreakFill = 1.0f / 3;

// A space past the edge does not end a line, and the test i > begin leaves at least one character
// on it however narrow it is, so the caller's loop advances. With maxWidth 300, a strong break at
// 90 fills less than a third, so a later weak break at 280 wins; a strong break at 120 would be
// taken instead.
LineEnd FindLineEnd(const ShapedText& text, int begin, int end, float fontSize, float maxWidth) {
    float width = 0;
    int lastBreak = begin;
    int lastStrongBreak = begin;
    float strongWidth = 0;
    for (int i = begin; i < end; ++i) {
        const ShapedCharacter& character = text.Characters[i];
        width += character.Advance * character.Style.Size(fontSize);
        if (width > maxWidth && i > begin && character.StartsCluster && !character.IsSpace()) {
            if (lastStrongBreak > begin && strongWidth >= maxWidth * StrongBreakFill) {
                return {lastStrongBreak, false};
            }
            return lastBreak > begin ? LineEnd{lastBreak, false} : LineEnd{i, true};
        }
        if (character.MayBreakAfter) {
            lastBreak = i + 1;
            if (!character.WeakBreakAfter) {
                lastStrongBreak = i + 1;
                strongWidth = width;
            }
        }
    }
    return {end, false};
}

void Measure(TextLine& line, const ShapedText& text, float fontSize) {
    if (line.Begin == line.End) {
        line.Extent = {text.EmptyLine.Ascent * fontSize, text.EmptyLine.Descent * fontSize};
    }
    for (int i = line.Begin; i < line.End; ++i) {
        const ShapedCharacter& character = text.Characters[i];
        const float size = character.Style.Size(fontSize);
        line.Width += character.Advance * size;
        line.Extent.Ascent = std::max(line.Extent.Ascent, character.Extent.Ascent * size);
        line.Extent.Descent = std::max(line.Extent.Descent, character.Extent.Descent * size);
    }
}

void Append(BrokenText& broken, const TextLine& line, float lineSpacing) {
    const float above = broken.Lines.empty() ? 0 : broken.Lines.back().Extent.Descent;
    const float spacing = broken.Lines.empty() ? 1 : lineSpacing;
    broken.Size.x = std::max(broken.Size.x, line.Width);
    // The descent above is already in Size.y, so it is taken off again after scaling. With a
    // descent of 10 above, an ascent of 40 and a spacing of 1.2, the baselines lie 60 apart and 50
    // is added here.
    broken.Size.y += (above + line.Extent.Ascent) * spacing - above;
    broken.Lines.push_back(line);
    broken.Lines.back().Depth = broken.Size.y;
    broken.Size.y += line.Extent.Descent;
}

} // namespace

BrokenText BreakLines(const ShapedText& text, float fontSize, float maxWidth, float lineSpacing) {
    BrokenText broken;
    for (int index = 0; index < std::ssize(text.Paragraphs); ++index) {
        const ShapedParagraph& paragraph = text.Paragraphs[index];
        int begin = paragraph.Begin;
        // Runs once even for an empty paragraph, so that a blank line keeps its height.
        do {
            const LineEnd end = FindLineEnd(text, begin, paragraph.End, fontSize, maxWidth);
            TextLine line{.Paragraph = index, .Begin = begin, .End = end.next};
            // The last line of a paragraph keeps its trailing spaces.
            while (end.next < paragraph.End && line.End > line.Begin && text.Characters[line.End - 1].IsSpace()) {
                --line.End;
            }
            Measure(line, text, fontSize);
            Append(broken, line, lineSpacing);
            broken.SplitsWord |= end.splitsWord;
            begin = end.next;
        } while (begin < paragraph.End);
    }
    return broken;
}

} // namespace Engine
