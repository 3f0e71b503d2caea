#include "ui/Core.UI/Layout/RibbonFit.h"

#include "engine/fields/Fields.h"

namespace Core::UI {

void RibbonFit::Describe(Fields& field) {
    field("title", _title);
    field("widest", _widest);
    field("aside", _aside);
}

bool RibbonFit::IsStale() const {
    const Entity* parent = Owner().Parent();
    const float room = parent && parent->FindRect() ? parent->FindRect()->Size().x : -1;
    return _title && (_title->Text() != _arranged || !Approximately(room, _room));
}

void RibbonFit::Arrange(int axis) {
    if (axis != 0 || !_title) {
        return;
    }
    RectTransform& rect = Owner().GetRect();
    if (!_designed) {
        _designed = rect.Size().x;
    }
    const Entity* parent = Owner().Parent();
    _room = parent && parent->FindRect() ? parent->FindRect()->Size().x : -1;
    _arranged = _title->Text();
    // The title stretches across the ribbon, short of its ends by its margins.
    const float margins = rect.Size().x - _title->GetRect().Size().x;
    const float room = std::min(_widest, _room >= 0 ? _room - 2 * _aside : _widest);
    const float width = std::max(*_designed, std::min(_title->PreferredSize().x + margins, room));
    if (!Approximately(width, rect.Size().x)) {
        rect.SetSize({width, rect.Size().y});
    }
}

} // namespace Core::UI
