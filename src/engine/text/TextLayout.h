#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/text/ShapedText.h"

#include <array>

namespace Engine {

/// `Left` and `Right` change places in a paragraph that is read from right to left.
BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(TextVerticalAlign, Top, Middle, Bottom)

struct TextFormat {
    float FontSize = 56;
    /// Draws at the largest size from `MinFontSize` to `MaxFontSize` at which the text fits with no word split.
    bool AutoSize = true;
    float MinFontSize = 18;
    /// `FontSize` when absent.
    std::optional<float> MaxFontSize;
    bool Wrap = true;
    /// Multiplies the distance between baselines.
    float LineSpacing = 1;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;

    float LargestSize() const { return AutoSize ? MaxFontSize.value_or(FontSize) : FontSize; }
    bool operator==(const TextFormat&) const = default;
};

/// A visible glyph or an inline sprite in its place.
struct TextQuad {
    /// Bottom left, top left, top right, bottom right, tight around the ink.
    std::array<Vec2, 4> Corners{};
    float Baseline = 0;
    /// Index into the text without its tags.
    int Character = 0;
    /// The font size here.
    float Size = 0;
    FontFace* Face = nullptr;
    unsigned Glyph = 0;
    /// How far its strokes are thickened, in ems.
    float Weight = 0;
    CharacterStyle Style;
};

struct TextLayout {
    std::vector<TextQuad> Quads;
    /// Where on its baseline the caret stands before each character, and after the last.
    std::vector<Vec2> Carets;
    float FontSize = 0;
    int LineCount = 0;
    /// The room that the lines take.
    Vec2 Size{0};
    /// The lines leave the area, or a word had to be split.
    bool Overflows = false;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Rect area);

/// The room that the text takes at its largest size, in lines no wider than `width` if it may wrap.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

} // namespace Engine
