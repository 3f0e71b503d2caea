#pragma once

#include "engine/toolkit/Controls.h"

namespace Engine {
class TextInput;
} // namespace Engine

namespace Engine::Toolkit {

/// A caption and a control that edits a value. It is named after the caption, and has the class "field".
template <class T>
class FieldOf : public Element {
public:
    using Callback = std::function<void(const T&)>;

    explicit FieldOf(std::string caption = {}, T value = {}, Callback onChange = {})
        : _caption(std::move(caption)), _value(std::move(value)) {
        if (onChange) {
            Changed.Connect(std::move(onChange));
        }
    }

    const T& GetValue() const { return _value; }

    void SetValue(T value) {
        if (value != _value) {
            SetValueWithoutNotice(std::move(value));
            Changed.Emit(T(_value));
        }
    }

    void SetValueWithoutNotice(T value) {
        _value = std::move(value);
        ShowValue();
    }

    Signal<const T&> Changed;

protected:
    virtual void BuildControl() = 0;
    virtual void ShowValue() = 0;

private:
    void Build() final {
        SetName(_caption).AddClasses({"field"});
        if (!_caption.empty()) {
            Add<Label>(_caption).AddClasses({"field-caption"});
        }
        BuildControl();
        ShowValue();
    }

    std::string _caption;
    T _value;
};

/// The box that is typed into, named "input".
class TextBox final : public Label {
    ENGINE_TYPE(TextBox, Label)

    TextInput& Input() const { return *_input; }

private:
    void Build() override;

    Ref<TextInput> _input;
};

/// For `std::string`, `int`, `std::int64_t` and `float`. What is no number yet leaves a number's value as it is.
template <class T>
class TypedField final : public FieldOf<T> {
public:
    using FieldOf<T>::FieldOf;

private:
    void BuildControl() override;
    void ShowValue() override;

    Ref<TextBox> _box;
};

using TextField = TypedField<std::string>;
using IntegerField = TypedField<int>;
using LongField = TypedField<std::int64_t>;
using FloatField = TypedField<float>;

/// One number for each part of a `Vec2`, `Vec3`, `Vec4` or `Rect`.
template <class T>
class VectorField final : public FieldOf<T> {
public:
    using FieldOf<T>::FieldOf;

private:
    void BuildControl() override;
    void ShowValue() override;

    std::vector<Ref<FloatField>> _parts;
};

/// Its box has the class "checked" while it is on.
class Toggle : public FieldOf<bool> {
    ENGINE_TYPE(Toggle, Element)

    using FieldOf::FieldOf;

protected:
    virtual void OnClicked() { SetValue(!GetValue()); }

private:
    void BuildControl() override;
    void ShowValue() override { _box->SetClass("checked", GetValue()); }

    Ref<Button> _box;
};

/// Switching one on switches its siblings off.
class RadioButton final : public Toggle {
    ENGINE_TYPE(RadioButton, Toggle)

    using Toggle::Toggle;

private:
    void OnClicked() override;
};

class Slider final : public FieldOf<float> {
    ENGINE_TYPE(Slider, Element)

    explicit Slider(std::string caption = {}, float value = 0, float min = 0, float max = 1, Callback onChange = {})
        : FieldOf(std::move(caption), value, std::move(onChange)), _min(min), _max(max) {}

private:
    void BuildControl() override;
    void ShowValue() override;
    void OnPointer(PointerEvent& event);

    float _min;
    float _max;
    Ref<Element> _track;
    Ref<Element> _fill;
};

/// Its value is the index of the chosen option, or -1.
class Dropdown final : public FieldOf<int> {
    ENGINE_TYPE(Dropdown, Element)

    explicit Dropdown(std::string caption = {}, Callback onChange = {})
        : FieldOf(std::move(caption), -1, std::move(onChange)) {}

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses `current`, or else the first option, without notice.
    void SetOptions(std::vector<std::string> options, std::string_view current = {});
    /// None when nothing is chosen.
    std::optional<std::string> Choice() const;

private:
    void BuildControl() override;
    void ShowValue() override { _face->SetText(Choice().value_or("")); }
    void Open();

    std::vector<std::string> _options;
    Ref<Button> _face;
};

} // namespace Engine::Toolkit
