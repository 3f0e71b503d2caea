/*
 * Builds the toolkit's controls out of elements: labels hold an engine label, buttons add a press
 * and release to that, scroll views shift a content element under a mask, and list views fill that
 * content with rows. `Build` makes the children, so it must run before the methods that use them.
 * Selection and the disabled state are kept as classes on the elements, not in fields.
 */
#include "engine/toolkit/Controls.h"

#include "engine/canvas/Masks.h"
#include "engine/text/Label.h"

namespace Engine::Toolkit {
namespace {

constexpr float WheelStep = 160;
constexpr float DefaultFontSize = 44;

} // namespace

void Label::SetText(std::string text) {
    _text = std::move(text);
    _label->SetText(_text);
    // The new text may need another size.
    Invalidate();
}

void Label::Build() {
    _label = Entity::Create("Text", &Owner()).AddComponent<Engine::Label>();
    _label->SetRichText(false);
    _label->SetText(_text);
}

// A preferred width of 99.2 becomes 101. An empty text takes no room, not even the height of a
// line.
Vec2 Label::ContentSize(float width) {
    // Rounded up, so that a text that is given its own width does not wrap.
    return _text.empty() ? Vec2() : glm::ceil(_label->PreferredSize(width)) + Vec2(1, 0);
}

void Label::OnStyled() {
    const Style& style = Resolved();
    TextFormat format = _label->Format();
    // The style's size holds as it stands, without shrinking to fit.
    format.AutoSize = false;
    format.FontSize = style.FontSize.value_or(DefaultFontSize);
    format.Align = style.TextAlign == Alignment::Center ? TextAlign::Center
                   : style.TextAlign == Alignment::End  ? TextAlign::Right
                                                        : TextAlign::Left;
    _label->SetFormat(format);
    _label->SetColor(style.TextColor.value_or(Color::White()));

    const Vec4 padding = style.Padding.value_or(Vec4());
    _label->GetRect().Stretch();
    // Padding counts inwards from each side, so the far corner's offsets are negated.
    _label->GetRect().SetOffsets({padding.x, padding.y}, {-padding.z, -padding.w});
}

Button::Button(std::string text, std::function<void()> onClick) : Label(std::move(text)) {
    if (onClick) {
        Clicked.Connect(std::move(onClick));
    }
}

void Button::Build() {
    Super::Build();
    SetName(Text());
    Pointer.Connect(this, &Button::OnPointer);
}

// A press captures the pointer, and only a release under that capture can click, provided that it
// is still inside the panel. A disabled button stops these events all the same, but emits nothing.
void Button::OnPointer(PointerEvent& event) {
    if (event.Kind == PointerEvent::Kinds::Down) {
        CapturePointer();
        event.Stopped = true;
    } else if (event.Kind == PointerEvent::Kinds::Up && HasPointerCapture()) {
        event.Stopped = true;
        if (IsInteractable() && PanelRect().Contains(event.Position)) {
            Clicked.Emit();
        }
    }
}

Vec2 ScrollView::Axes() const {
    return {_mode == Modes::Vertical ? 0 : 1, _mode == Modes::Horizontal ? 0 : 1};
}

void ScrollView::SetOffset(Vec2 offset) {
    // Content moves against the offset. An elastic view may pass its range, but still keeps to its
    // axes.
    _content->SetTranslation(-(IsElastic ? offset * Axes() : Clamped(offset)));
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    // Content 500 long in a view of 300 can go from 0 to 200. Where the content is shorter, or the
    // view does not scroll, the range is 0.
    const Vec2 range = _content->Owner().GetRect().Size() - Owner().GetRect().Size();
    return glm::clamp(offset, Vec2(), glm::max(range * Axes(), Vec2()));
}

void ScrollView::Build() {
    AddClasses({"scroll-view"});
    Owner().AddComponent<RectMask>();
    _content = Add().SetName("content");
    Inline().Row = _content->Inline().Row = _mode == Modes::Horizontal;
    Pointer.Connect(this, &ScrollView::OnPointer);
}

void ScrollView::OnLaidOut() {
    // Not idle: sizes may have changed, and setting the same offset clamps it to the new range.
    SetOffset(Offset());
}

void ScrollView::OnPointer(PointerEvent& event) {
    if (event.Kind == PointerEvent::Kinds::Wheel) {
        const Vec2 direction = _mode == Modes::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        // Clamped here as well, so that the wheel does not take even an elastic view beyond its
        // range.
        SetOffset(Clamped(Offset() - direction * event.Wheel * WheelStep));
        event.Stopped = true;
    }
}

void ListView::SetItemCount(int count) {
    Content().Clear();
    for (int index = 0; index < count; ++index) {
        Element& row = Content().Add().AddClasses({"list-row"});
        row.Inline().Height = ItemHeight;
        // The flag is copied as the row is made, so a later change affects only rows made after
        // it.
        row.Pointer.Connect(&row, [&row, selectable = IsSelectable](const PointerEvent& event) {
            if (selectable && event.Kind == PointerEvent::Kinds::Down) {
                row.SetClass("selected", !row.ClassList().contains("selected"));
            }
        });
        // `BindItem` must be set before any rows are made, since calling an empty `std::function`
        // throws.
        BindItem(row, index);
    }
}

std::vector<int> ListView::SelectedIndices() const {
    std::vector<int> indices;
    // A row's place among the children is its item's index: with the first and third selected, the
    // result is 0 and 2.
    for (int index = 0; const Ref<Element>& row : Content().Children()) {
        if (row->ClassList().contains("selected")) {
            indices.push_back(index);
        }
        ++index;
    }
    return indices;
}

void ListView::SetAllSelected(bool selected) {
    for (const Ref<Element>& row : Content().Children()) {
        row->SetClass("selected", selected);
    }
}

} // namespace Engine::Toolkit
