#pragma once

#include "engine/text/ShapedText.h"

namespace Engine {

/// The characters [Begin, End) of one paragraph, without the spaces at which the line was broken.
struct TextLine {
    int Paragraph = 0;
    int Begin = 0;
    int End = 0;
    float Width = 0;
    LineExtent Extent;
    /// From the top of the text down to the baseline.
    float Depth = 0;
};

struct BrokenText {
    std::vector<TextLine> Lines;
    Vec2 Size{0};
    /// Some word is longer than a line.
    bool SplitsWord = false;
};

/// Fills each line with as many words as fit in `maxWidth`, which may be infinite.
/// `lineSpacing` multiplies the distance from one baseline to the next.
BrokenText BreakLines(const ShapedText& text, float fontSize, float maxWidth, float lineSpacing);

} // namespace Engine
