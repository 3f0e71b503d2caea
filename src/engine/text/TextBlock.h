#pragma once

#include "engine/core/Signal.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"

namespace Engine {

class Batcher;
struct DrawState;

/// A text with its font, format and material, set in an area: all that the kinds of label have in common. Shaping,
/// layout and mesh are each made when they are asked for, and kept until something that they depend on changes.
class TextBlock {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    /// Raised when the text has been laid out afresh, which undoes what `EditQuads` changed.
    Signal<> TextChanged;

    virtual ~TextBlock() = default;

    /// With its tags; see `RichText`.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// When off, tags are shown as they stand.
    void SetRichText(bool enabled);
    /// Without the tags.
    int CharacterCount();

    const std::shared_ptr<Font>& GetFont();
    void SetFont(std::shared_ptr<Font> font);

    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);
    /// The size that the text is drawn at, which auto-sizing may have lowered.
    float FontSize() { return Layout().FontSize; }
    void SetFontSize(float size);
    void SetAutoSize(bool enabled);

    const TextMaterial& GetTextMaterial() const { return _material; }
    void SetTextMaterial(const TextMaterial& material);

    /// The characters from this one on keep their places, but are not drawn.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count);

    /// The room that the text would like, given lines no wider than `width`.
    Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity());

    /// In the owner's own coordinates.
    virtual Rect TextArea() const = 0;
    const TextLayout& Layout();
    /// Lays the text out afresh, whether or not anything has changed.
    void Rebuild();
    /// For effects that move the letters.
    std::span<TextQuad> EditQuads();

    bool Overflows() { return Layout().Overflows; }
    /// In the owner's own coordinates, round all that the visible letters draw: their ink, thickened by their weight
    /// and the outline, and their shadow. None where nothing is drawn.
    std::optional<Rect> DrawnBounds();
    /// The characters that no font of the chain can draw.
    std::string MissingCharacters();

protected:
    void DescribeText(Fields& field);
    /// `color` is that of the letters; the state's tint also takes in the outline, the shadow and the sprites.
    void DrawText(Batcher& batcher, DrawState state, Color color);
    /// The preferred size may have changed.
    virtual void OnTextResized() {}

private:
    const ShapedText& Shaped();
    void Reshape();

    std::string _text;
    bool _richText = true;
    std::shared_ptr<Font> _font;
    TextFormat _format;
    TextMaterial _material;
    int _visibleCharacters = AllCharacters;

    std::optional<ShapedText> _shaped;
    int _shapedFontRevision = 0;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    std::optional<TextLayout> _layout;
    Rect _layoutArea;
    std::optional<TextMesh> _mesh;
    Color _meshColor;
};

} // namespace Engine
