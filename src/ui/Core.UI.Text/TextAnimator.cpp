/*
 * Types a label's text out in an endless loop while enabled. OnEnable captures the full text, Type
 * shows ever longer parts of it, and OnDisable stops the routine before restoring it.
 */
#include "ui/Core.UI.Text/TextAnimator.h"

#include "engine/scene/Entity.h"

namespace Core::UI {

void TextAnimator::Describe(Fields& field) {
    field("Text", _text);
}

void TextAnimator::OnEnable() {
    if (!_text) {
        _text = Owner().GetComponentInChildren<TextBlock>(Search::IncludeInactive);
    }
    _captured = _text->Text();
    StartRoutine(Type()).Forget();
}

void TextAnimator::OnDisable() {
    StopAllRoutines();
    if (_text) {
        _text->SetText(_captured);
    }
}

Routine TextAnimator::Type() {
    constexpr double SecondsPerCharacter = 0.3;
    const std::u32string characters = DecodeUtf8(_captured);
    // The extra one lets the full text show: three characters give 0, 1, 2, 3, then 0.
    for (std::size_t shown = 0;; shown = (shown + 1) % (characters.size() + 1)) {
        _text->SetText(EncodeUtf8(characters.substr(0, shown)));
        co_yield Delay(SecondsPerCharacter);
    }
}

} // namespace Core::UI
