#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/text/TextBlock.h"

namespace Engine {

/// Text on a canvas. It is centred, wraps, and shrinks to fit its rectangle, unless told otherwise:
///
///     "Label": { "text": "x3", "fontSize": 72, "color": "#FFFFFF", "align": "Left", "wrap": false,
///                "outlineWidth": 0.12, "outlineColor": "#1B6B3F", "shadowOffset": [0, -0.07] }
///
/// The keys are those of `TextFormat` and `TextMaterial`, with "font" and "richText". Its colour is that of the letters
/// alone; its alpha fades everything. It takes no hits unless "raycast" is set.
class Label final : public Graphic, public TextBlock, public ILayoutElement {
    ENGINE_TYPE(Label, Graphic)

    Label();

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher, const DrawState& state) override;
    LayoutSizes Measure(int axis) override;
    Rect TextArea() const override { return GetRect().LocalRect(); }

private:
    void OnTextResized() override { SetLayoutDirty(); }
};

} // namespace Engine
