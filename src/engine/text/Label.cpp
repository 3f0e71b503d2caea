/*
 * Draws and measures text as an element that is no raycast target by default.
 */
#include "engine/text/Label.h"

#include "engine/fields/Fields.h"

namespace Engine {

Label::Label() {
    SetRaycastTarget(false);
}

void Label::Describe(Fields& field) {
    DescribeText(field);
    Super::Describe(field);
}

void Label::Draw(Batcher& batcher, const DrawState& state) {
    DrawState faded = state;
    // The tint's colour goes to the text and its alpha to the draw state, so fading applies once.
    faded.Tint = Color::White().WithAlpha(state.Tint.a);
    DrawText(batcher, faded, state.Tint.WithAlpha(1));
}

LayoutSizes Label::Measure(int axis) {
    // Height depends on where lines wrap, hence on the current width.
    return {.Preferred = axis == 0 ? PreferredSize().x : PreferredSize(TextArea().width).y};
}

} // namespace Engine
