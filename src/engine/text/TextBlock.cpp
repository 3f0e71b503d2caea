/*
 * Keeps a text's shaping, layout and mesh as three cached stages, each built from the one before
 * and only when asked for. A setter drops the earliest stage that its value affects: text and font
 * drop the shaping, format the layout, the visible count the mesh. Layout() and DrawText() then
 * rebuild what is missing. Shaped() must run before a cached layout is reused, since a new font
 * revision makes it drop both.
 */
#include "engine/text/TextBlock.h"

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/fields/Fields.h"
#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

template <class T, class Value>
bool Change(T& member, const Value& value) {
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

/// A wrong address in a text is logged, and leaves a gap.
std::shared_ptr<Sprite> LoadInlineSprite(const std::string& address) {
    std::shared_ptr<Sprite> sprite;
    Guarded([&] { sprite = Assets::Load<Sprite>(address); });
    return sprite;
}

} // namespace

void TextBlock::SetText(std::string_view text) {
    if (Change(_text, text)) {
        Reshape();
    }
}

void TextBlock::SetRichText(bool enabled) {
    if (Change(_richText, enabled)) {
        Reshape();
    }
}

int TextBlock::CharacterCount() {
    return static_cast<int>(Shaped().Characters.size());
}

const std::shared_ptr<Font>& TextBlock::GetFont() {
    // A null font, even one given to SetFont, is replaced by the default at the next use.
    if (!_font) {
        _font = Assets::Load<Font>(Font::DefaultAddress);
    }
    return _font;
}

void TextBlock::SetFont(std::shared_ptr<Font> font) {
    if (Change(_font, font)) {
        Reshape();
    }
}

void TextBlock::SetFormat(const TextFormat& format) {
    if (Change(_format, format)) {
        _layout.reset();
        OnTextResized();
    }
}

void TextBlock::SetFontSize(float size) {
    TextFormat format = _format;
    format.FontSize = size;
    SetFormat(format);
}

void TextBlock::SetAutoSize(bool enabled) {
    TextFormat format = _format;
    format.AutoSize = enabled;
    SetFormat(format);
}

void TextBlock::SetTextMaterial(const TextMaterial& material) {
    const float outline = _material.OutlineWidth;
    if (Change(_material, material)) {
        _mesh.reset();
        // The outline width is an input of shaping, so a new one needs more than a new mesh. If
        // nothing is shaped yet, the next shaping picks it up.
        if (material.OutlineWidth != outline && _shaped) {
            Reshape();
        }
    }
}

// Only the mesh depends on the count, so revealing a text bit by bit does not move its letters.
void TextBlock::SetVisibleCharacters(int count) {
    if (Change(_visibleCharacters, count)) {
        _mesh.reset();
    }
}

Vec2 TextBlock::PreferredSize(float width) {
    return MeasureText(Shaped(), _format, width);
}

const TextLayout& TextBlock::Layout() {
    Shaped();
    // A changed rectangle is noticed by this comparison, so nobody has to announce it.
    if (_layoutArea != TextArea()) {
        _layout.reset();
    }
    while (!_layout) { // A listener of the notice may change the text again.
        Rebuild();
    }
    return *_layout;
}

void TextBlock::Rebuild() {
    _layoutArea = TextArea();
    _layout = LayOutText(Shaped(), _format, _layoutArea);
    _mesh.reset();
    // Comes last, once the new layout is stored and the old mesh dropped, so that a listener that
    // calls Layout() gets the finished layout unless it changes something first.
    TextChanged.EmitGuarded();
}

// The span points into the current layout, so edits are lost when that is rebuilt. Drawing builds
// a mesh from the quads as they are then; call this again for each later round of edits, or the
// old mesh stays in use.
std::span<TextQuad> TextBlock::EditQuads() {
    Layout();
    _mesh.reset();
    return _layout->Quads;
}

std::optional<Rect> TextBlock::DrawnBounds() {
    const TextLayout& layout = Layout();
    const bool shadow = _material.ShadowOffset != Vec2(0) || _material.ShadowBlur > 0;
    std::optional<Rect> drawn;
    const auto add = [&](const Rect& part) { drawn = drawn ? drawn->Union(part) : part; };
    for (const TextQuad& quad : layout.Quads) {
        if (quad.Character >= _visibleCharacters) {
            continue;
        }
        // EditQuads lets callers move the corners freely, so no corner can be assumed to be the
        // lowest or highest.
        Vec2 low = quad.Corners[0];
        Vec2 high = quad.Corners[0];
        for (const Vec2& corner : quad.Corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        // A sprite takes its quad; a glyph grows by its coats as the mesh draws them.
        const float growth = quad.Style.Sprite ? 0 : (_material.OutlineWidth + quad.Weight) * quad.Size;
        add(Rect::FromCorners(low - growth, high + growth));
        if (shadow && !quad.Style.Sprite) {
            const Vec2 by = _material.ShadowOffset * quad.Size;
            // At size 50, an outline of 0.12 and no weight grow a glyph by 6. A blur of 0.2 adds
            // half its width, 5, so the shadow reaches 11 around its shifted place.
            const float blurred = growth + _material.ShadowBlur * 0.5f * quad.Size;
            add(Rect::FromCorners(low + by - blurred, high + by + blurred));
        }
    }
    return drawn;
}

std::string TextBlock::MissingCharacters() {
    return EncodeUtf8(Shaped().Missing);
}

void TextBlock::DescribeText(Fields& field) {
    field("text", _text);
    field("richText", _richText);
    field("font", _font);
    field("fontSize", _format.FontSize);
    field("autoSize", _format.AutoSize);
    field("minFontSize", _format.MinFontSize);
    field("maxFontSize", _format.MaxFontSize);
    field("wrap", _format.Wrap);
    field("lineSpacing", _format.LineSpacing);
    field("align", _format.Align);
    field("verticalAlign", _format.VerticalAlign);
    _material.Describe(field);
}

void TextBlock::DrawText(Batcher& batcher, DrawState state, Color color) {
    const TextLayout& layout = Layout();
    // The colour is baked into the mesh. Change stands first so that the colour is recorded even
    // when the mesh is already missing.
    if (Change(_meshColor, color) || !_mesh) {
        _mesh = BuildTextMesh(layout.Quads, {color, _material, _visibleCharacters, _sprites});
    }
    for (const TextMeshPart& part : *_mesh) {
        state.Texture = part.Texture.get();
        batcher.Submit(part.Mesh, state);
    }
}

const ShapedText& TextBlock::Shaped() {
    const Font& font = *GetFont();
    // Change stands first here too, so that the first shaping records the revision although there
    // is nothing to drop yet.
    if (Change(_shapedFontRevision, font.Revision()) && _shaped) {
        Reshape();
    }
    if (!_shaped) {
        const RichText text = _richText ? RichText::Parse(_text) : RichText::Plain(_text);
        _sprites.clear();
        // A sprite that fails to load keeps a null entry, so the indices held by the styles still
        // match.
        std::ranges::transform(text.Sprites, std::back_inserter(_sprites), LoadInlineSprite);
        _shaped = Shape(text, font, _material.OutlineWidth);
    }
    return *_shaped;
}

void TextBlock::Reshape() {
    _shaped.reset();
    _layout.reset();
    OnTextResized();
}

} // namespace Engine
