#include "ui/Core.UI/Scrolling/ScrollCue.h"

namespace Core::UI {

namespace {

/// Less than this, in the viewport's units, is rounding rather than more to see.
constexpr float Slack = 1;

void Show(const Ref<Entity>& cue, bool shown) {
    if (cue) {
        cue->SetActive(shown);
    }
}

} // namespace

void ScrollCue::Describe(Fields& field) {
    field("scroll", _scroll);
    field("start", _start);
    field("end", _end);
}

void ScrollCue::OnLateUpdate() {
    const RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    if (!content) {
        return;
    }
    // What the list holds, without the padding around it. A list is laid out in its order, so its first and its last
    // items reach its ends, and a frame looks at those two, however long the list.
    const auto& children = content->Owner().Children();
    const auto counts = [](const auto& child) { return child->IsActiveSelf() && child->FindRect(); };
    const auto first = std::ranges::find_if(children, counts);
    const auto last = std::ranges::find_if(children.rbegin(), children.rend(), counts);
    std::optional<Rect> items;
    if (first != children.end()) {
        items = _scroll->BoundsInViewport(*(*first)->FindRect()).Union(_scroll->BoundsInViewport(*(*last)->FindRect()));
    }
    const Rect view = _scroll->Viewport().LocalRect();
    const bool horizontal = _scroll->IsHorizontal();
    // A column begins at its top, where y is greatest.
    Show(_start, items && (horizontal ? items->Min().x < view.Min().x - Slack : items->Max().y > view.Max().y + Slack));
    Show(_end, items && (horizontal ? items->Max().x > view.Max().x + Slack : items->Min().y < view.Min().y - Slack));
}

} // namespace Core::UI
