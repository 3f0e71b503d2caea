#pragma once

#include "engine/toolkit/Element.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Engine::Toolkit {

/// Plain text, which wraps.
class Label : public Element {
    ENGINE_TYPE(Label, Element)

    explicit Label(std::string text = {}) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

protected:
    void Build() override;
    Vec2 ContentSize(float width) override;
    void OnStyled() override;

    Ref<Engine::Label> _label;

private:
    std::string _text;
};

/// It is named after its text. While it is not interactable it has the class "disabled".
class Button : public Label {
    ENGINE_TYPE(Button, Label)

    explicit Button(std::string text = {}, std::function<void()> onClick = {});

    void SetInteractable(bool interactable) { SetClass("disabled", !interactable); }
    bool IsInteractable() const { return !ClassList().contains("disabled"); }

    /// After a press and a release on it.
    Signal<> Clicked;

protected:
    void Build() override;

private:
    void OnPointer(PointerEvent& event);
};

class Picture final : public Element {
    ENGINE_TYPE(Picture, Element)

    explicit Picture(std::shared_ptr<Sprite> sprite = nullptr) : _sprite(std::move(sprite)) {}

private:
    void Build() override { Inline().Icon = _sprite; }
    Vec2 ContentSize(float) override { return _sprite ? _sprite->Size() : Vec2(); }

    std::shared_ptr<Sprite> _sprite;
};

/// Shows a part of its content, which the wheel moves. The offset is how far the content has gone left and up.
class ScrollView : public Element {
    ENGINE_TYPE(ScrollView, Element)

    enum class Modes { Vertical, Horizontal, Both };

    explicit ScrollView(Modes mode = Modes::Vertical) : _mode(mode) {}

    Element& Content() const { return *_content; }
    /// 1 for each axis that it scrolls along, 0 for the other.
    Vec2 Axes() const;
    Vec2 Offset() const { return -_content->Translation(); }
    /// Kept within the range, unless the view is elastic.
    void SetOffset(Vec2 offset);
    /// The nearest offset that is within the range.
    Vec2 Clamped(Vec2 offset) const;

    /// Lets a drag take the content beyond its range; `Elasticity` is the seconds in which it springs back.
    bool IsElastic = false;
    float Elasticity = 0.1f;

protected:
    void Build() override;
    void OnLaidOut() override;

private:
    void OnPointer(PointerEvent& event);

    Modes _mode;
    Ref<Element> _content;
};

/// Rows of one height, made and filled by its owner. A selected row has the class "selected".
class ListView final : public ScrollView {
    ENGINE_TYPE(ListView, ScrollView)

    /// Fills a row, which is empty, for the item at an index.
    std::function<void(Element& row, int index)> BindItem;
    float ItemHeight = 80;
    /// A click on a row then adds it to the selection, or takes it out.
    bool IsSelectable = false;

    /// Makes the rows anew, with none selected.
    void SetItemCount(int count);

    /// In ascending order.
    std::vector<int> SelectedIndices() const;
    void SetAllSelected(bool selected);
};

} // namespace Engine::Toolkit
