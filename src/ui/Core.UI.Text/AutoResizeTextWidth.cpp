/*
 * Sets the rect's width to the text's preferred width plus the padding, at the start, on the
 * exposed action and when OnUpdate sees another text.
 */
#include "ui/Core.UI.Text/AutoResizeTextWidth.h"

#include "engine/scene/Entity.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WiredEvent.h"

namespace Core::UI {

void AutoResizeTextWidth::Describe(Fields& field) {
    field("Text", _text);
    field("Padding", _padding);
}

void AutoResizeTextWidth::Expose(Actions& action) {
    action("OnTextChanged", &AutoResizeTextWidth::OnTextChanged);
}

void AutoResizeTextWidth::Fit() {
    // Recorded even without a rect, so OnUpdate does not repeat Fit for the same text.
    _lastText = _text->Text();
    if (RectTransform* rect = Owner().FindRect()) {
        rect->SetSize({_text->PreferredSize().x + _padding, rect->Size().y});
    }
}

void AutoResizeTextWidth::OnUpdate() {
    if (_text && _text->Text() != _lastText) {
        Fit();
    }
}

} // namespace Core::UI
