/*
 * Builds the controls inside the fields and ties them to the fields' values. FieldOf's Build calls
 * BuildControl once and then ShowValue, which may therefore rely on the parts being there. User
 * input goes through SetValue, which shows the value and emits Changed if it differs; ShowValue
 * writes back without notice, so the two do not trigger each other in a loop.
 */
#include "engine/toolkit/InputFields.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Masks.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "engine/text/TextInput.h"
#include "engine/toolkit/Document.h"

namespace Engine::Toolkit {
namespace {

constexpr int CharacterLimit = 1000;

template <class T>
std::optional<T> Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ParseLong(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else {
        return text;
    }
}

template <class Vector>
float& PartOf(Vector& vector, int index) {
    return vector[index];
}

// Chosen over the template for a Rect. The order must match the letters "XYWH" in VectorField.
float& PartOf(Rect& rect, int index) {
    return rect.*std::array{&Rect::x, &Rect::y, &Rect::width, &Rect::height}[index];
}

} // namespace

void TextBox::Build() {
    Super::Build();
    SetName("input");
    TextFormat format = _label->Format();
    // Text stays on one line, and the mask clips what runs past the box.
    format.Wrap = false;
    _label->SetFormat(format);
    Owner().AddComponent<RectMask>();

    Entity& caret = Entity::Create("Caret", &_label->Owner());
    // The caret must not catch the pointer in place of the box.
    caret.AddComponent<Image>().SetRaycastTarget(false);
    caret.GetRect().SetSizeDelta({4, 56});
    _input = Owner().AddComponent<TextInput>(_label, caret, CharacterLimit);
}

template <class T>
void TypedField<T>::BuildControl() {
    _box = this->template Add<TextBox>();
    _box->Input().ValueChanged.Connect(this, [this](const std::string& text) {
        if (const std::optional<T> value = Parse<T>(text)) {
            this->SetValue(*value);
        }
    });
}

// Typing "1.50" sets 1.5 and leaves the text alone. Text that does not parse differs from every
// value, so it is replaced as soon as a value is shown.
template <class T>
void TypedField<T>::ShowValue() {
    // What is being typed stays as it is spelled, as long as it means the value.
    if (Parse<T>(_box->Input().Text()) != this->GetValue()) {
        _box->Input().SetTextWithoutNotice(FormatArgument(this->GetValue()).ToString());
    }
}

// The members are defined in this file, so each type in use needs its line here.
template class TypedField<std::string>;
template class TypedField<int>;
template class TypedField<std::int64_t>;
template class TypedField<float>;

template <class T>
void VectorField<T>::BuildControl() {
    // Counts the parts by size, 12 / 4 = 3 for a Vec3, so T must consist of floats alone.
    for (int i = 0; i < int(sizeof(T) / sizeof(float)); ++i) {
        const std::string name(1, (std::is_same_v<T, Rect> ? "XYWH" : "XYZW")[i]);
        _parts.emplace_back(this->template Add<FloatField>(name, 0.0f, Weakly(this, [this, i](float part) {
                                                               // Changes one part in a copy of the whole value.
                                                               // SetValue then shows all parts again, and the one
                                                               // being typed in keeps its spelling.
                                                               T value = this->GetValue();
                                                               PartOf(value, i) = part;
                                                               this->SetValue(value);
                                                           })));
        _parts.back()->Inline().Grow = 1;
    }
}

template <class T>
void VectorField<T>::ShowValue() {
    T value = this->GetValue();
    for (int i = 0; i < std::ssize(_parts); ++i) {
        _parts[i]->SetValueWithoutNotice(PartOf(value, i));
    }
}

template class VectorField<Vec2>;
template class VectorField<Vec3>;
template class VectorField<Vec4>;
template class VectorField<Rect>;

void Toggle::BuildControl() {
    // OnClicked is virtual, so a RadioButton gets its own handling through this same connection.
    _box = Add<Button>("", Weakly(this, &Toggle::OnClicked));
    _box->SetName("input").AddClasses({"toggle-box"});
}

// Runs over itself too, so a click on the chosen one leaves it on. Changed is emitted in child
// order: if A is clicked while the later B is on, A reports first, with B still on.
void RadioButton::OnClicked() {
    for (const Ref<Element>& sibling : Parent()->Children()) {
        if (const auto radio = sibling.As<RadioButton>()) {
            radio->SetValue(radio == this);
        }
    }
}

void Slider::BuildControl() {
    _track = Add().SetName("input").AddClasses({"slider-track"});
    _track->Pointer.Connect(this, &Slider::OnPointer);
    _fill = _track->Add().AddClasses({"slider-fill"});
}

void Slider::ShowValue() {
    _fill->Inline().RelativeWidth = InverseLerp(_min, _max, GetValue());
}

// Down takes the capture and sets the value at once; later moves count even off the track, until
// the release. On a track from 100 to 300, x = 150 is a quarter of the way, or 2.5 in a range of 0
// to 10.
void Slider::OnPointer(PointerEvent& event) {
    if (event.Kind == PointerEvent::Kinds::Down) {
        _track->CapturePointer();
    }
    if (_track->HasPointerCapture()) {
        event.Stopped = true;
        const Rect track = _track->PanelRect();
        SetValue(Lerp(_min, _max, InverseLerp(track.x, track.Max().x, event.Position.x)));
    }
}

// With "Low" and "High", "High" gives 1, an unknown name 0, and an empty list -1. The options are
// stored before the value, since showing it reads them.
void Dropdown::SetOptions(std::vector<std::string> options, std::string_view current) {
    const auto found = std::ranges::find(options, current);
    const int index = found != options.end() ? int(found - options.begin()) : options.empty() ? -1 : 0;
    _options = std::move(options);
    SetValueWithoutNotice(index);
}

std::optional<std::string> Dropdown::Choice() const {
    return GetValue() >= 0 && GetValue() < std::ssize(_options) ? std::optional(_options[GetValue()]) : std::nullopt;
}

void Dropdown::BuildControl() {
    _face = Add<Button>("", Weakly(this, &Dropdown::Open));
    _face->SetName("input").AddClasses({"dropdown-face"});
}

void Dropdown::Open() {
    Element& root = GetDocument().Root();
    Element& overlay = root.Add().SetName("dropdown");
    // The clear background gives the overlay an image for the pointer to hit, over the whole root.
    overlay.Inline() = {.Absolute = true, .Fill = true, .Background = Color::Clear()};
    overlay.Pointer.Connect(&overlay, [&overlay](const PointerEvent& event) {
        if (event.Kind == PointerEvent::Kinds::Down) {
            overlay.Remove();
        }
    });

    auto& list = overlay.Add<ScrollView>();
    list.AddClasses({"dropdown-list"});
    for (int index = 0; index < std::ssize(_options); ++index) {
        const auto choose = [&overlay, self = Ref(this), index] {
            overlay.Remove();
            self->SetValue(index);
        };
        list.Content().Add<Button>(_options[index], choose).AddClasses({"dropdown-option"});
    }

    const Rect face = _face->PanelRect();
    // Out of the flow, the list starts at the overlay's corner, so its translation is a panel
    // position. The width is set before the height is measured.
    list.Inline().Absolute = true;
    list.Inline().Width = face.width;
    // Opens below the face unless that runs off the bottom: with a root of 1000, a face ending at
    // 900 and a list of 300, it starts at 700.
    list.SetTranslation({face.x, std::min(face.Max().y, root.PanelRect().height - list.PanelRect().height)});
}

} // namespace Engine::Toolkit
