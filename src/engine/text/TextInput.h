#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/text/Label.h"
#include "engine/text/LineEditor.h"

namespace Engine {

/// A one-line field on a canvas, which takes the keyboard while it is selected. In a template, "label" shows the text,
/// "caret" is a thin child of the label, and "placeholder" is shown while the field is empty.
class TextInput final : public Selectable {
    ENGINE_TYPE(TextInput, Selectable)

    TextInput() = default;
    /// For a field that is built in code.
    TextInput(Ref<Label> label, Ref<Entity> caret, int characterLimit)
        : _label(std::move(label)), _caret(std::move(caret)), _characterLimit(characterLimit) {}

    Signal<const std::string&> ValueChanged;
    /// The enter key.
    Signal<const std::string&> Submitted;

    void Describe(Fields& field) override;

    std::string Text() const { return _editor.Text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotice(std::string_view text);

    bool IsFocused() const { return _focused; }
    /// Selects it, ready for typing.
    void Activate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void ReadKeyboard();
    void Show();

    Ref<Label> _label;
    Ref<Entity> _caret;
    Ref<Entity> _placeholder;
    /// Zero for none.
    int _characterLimit = 0;

    LineEditor _editor;
    bool _focused = false;
    double _blinkStart = 0;
};

} // namespace Engine
