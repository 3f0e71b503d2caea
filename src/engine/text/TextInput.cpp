/*
 * Joins a line editor to a label, a caret and a placeholder: the editor holds the text, and the
 * label only shows it. Each update first feeds the keyboard to the editor, if the field is focused
 * and accepts input, and then copies the editor's state to the children. The label's layout serves
 * in return to place the caret and to turn a press into a caret index.
 */
#include "engine/text/TextInput.h"

#include "engine/canvas/Canvas.h"
#include "engine/fields/Fields.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/RawInput.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

void TextInput::Describe(Fields& field) {
    field("label", _label);
    field("caret", _caret);
    field("placeholder", _placeholder);
    field("characterLimit", _characterLimit);
    Super::Describe(field);
}

void TextInput::SetText(std::string_view text) {
    if (text != Text()) {
        SetTextWithoutNotice(text);
        ValueChanged.Emit(Text());
    }
}

void TextInput::SetTextWithoutNotice(std::string_view text) {
    _editor.SetText(text);
    Show();
}

void TextInput::Activate() {
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelected(&Owner());
    }
    OnSelect();
}

// Compares in the label's own space, where the layout's carets lie. With carets at x 0, 10 and 20,
// a press at 13 picks index 1. The layout has a caret even for an empty text, so one is always
// found.
void TextInput::OnPointerDown(const PointerEvent& event) {
    Super::OnPointerDown(event);
    const Vec3 world = Require(Owner().GetComponentInParents<Canvas>()).ScreenToWorld(event.Position);
    const float x = _label->Owner().InverseTransformPoint(world).x;
    const std::vector<Vec2>& carets = _label->Layout().Carets;
    const auto nearest = std::ranges::min_element(carets, {}, [x](Vec2 caret) { return std::abs(caret.x - x); });
    _editor.SetCaret(static_cast<int>(nearest - carets.begin()));
    OnSelect();
}

void TextInput::OnSelect() {
    _focused = true;
    // Starting the blink afresh shows the caret at once.
    _blinkStart = Time::UnscaledElapsed();
}

void TextInput::OnDeselect() {
    _focused = false;
}

void TextInput::OnEnable() {
    Super::OnEnable();
    _editor.SetCharacterLimit(_characterLimit);
    TextFormat format = _label->Format();
    // Keeps the carets on one line, so that x alone can tell them apart.
    format.Wrap = false;
    _label->SetFormat(format);
    Show();
}

void TextInput::OnDisable() {
    Super::OnDisable();
    _focused = false;
}

void TextInput::OnUpdate() {
    if (_focused && AcceptsInput()) {
        ReadKeyboard();
    }
    Show();
}

void TextInput::ReadKeyboard() {
    const RawInput& input = RawInput::Current();
    // Compared after the keys are applied, so that a caret that merely moves also stays visible.
    const int caret = _editor.Caret();
    const bool changed = _editor.Apply(input);
    if (changed || caret != _editor.Caret()) {
        _blinkStart = Time::UnscaledElapsed();
    }
    if (changed) {
        ValueChanged.Emit(Text());
    }
    if (input.WasPressed(Key::Enter)) {
        Submitted.Emit(Text());
    }
}

void TextInput::Show() {
    constexpr double BlinkSeconds = 1;
    // Were tags parsed, the label would count fewer characters than the editor, and the caret's
    // index would miss its place.
    _label->SetRichText(false);
    _label->SetText(Text());
    if (_placeholder) {
        _placeholder->SetActive(_editor.Length() == 0);
    }
    if (_caret) {
        // Visible in the first half of each second: after 2.3 seconds the rest is 0.3, so it
        // shows; after 2.7 it is hidden.
        _caret->SetActive(_focused &&
                          std::fmod(Time::UnscaledElapsed() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2);
        _caret->SetLocalPosition(Vec2(At(_label->Layout().Carets, _editor.Caret()).x, _caret->LocalPosition().y));
    }
}

} // namespace Engine
