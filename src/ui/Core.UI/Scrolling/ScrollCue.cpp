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
    // What the list holds, without the padding around it.
    std::optional<Rect> items;
    for (const auto& child : content->Owner().Children()) {
        if (child->IsActiveSelf() && child->FindRect()) {
            const Rect item = _scroll->BoundsInViewport(*child->FindRect());
            items = items ? items->Union(item) : item;
        }
    }
    const Rect view = _scroll->Viewport().LocalRect();
    const bool horizontal = _scroll->IsHorizontal();
    // A column begins at its top, where y is greatest.
    Show(_start, items && (horizontal ? items->Min().x < view.Min().x - Slack : items->Max().y > view.Max().y + Slack));
    Show(_end, items && (horizontal ? items->Max().x > view.Max().x + Slack : items->Min().y < view.Min().y - Slack));
}

} // namespace Core::UI
