#include "ui/Core.UI/Layout/RibbonFit.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"

namespace Core::UI {
namespace {

/// The upright box round an entity's rectangle in the space of one of its parents, whatever their scale on screen.
Rect InParent(const Entity& parent, const Entity& entity) {
    const Rect& rect = entity.FindRect()->LocalRect();
    std::optional<Rect> box;
    for (const Vec2& corner :
         {rect.Min(), rect.Max(), Vec2(rect.Min().x, rect.Max().y), Vec2(rect.Max().x, rect.Min().y)}) {
        Vec3 point(corner, 0);
        for (const Entity* at = &entity; at && at != &parent; at = at->Parent()) {
            point = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * point);
        }
        const Rect spot = Rect::FromCorners(Vec2(point), Vec2(point));
        box = box ? box->Union(spot) : spot;
    }
    return box.value_or(Rect{});
}

} // namespace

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
    float room = std::min(_widest, _room >= 0 ? _room - 2 * _aside : _widest);
    // Nor does it run under a button beside it, such as the close button in a window's corner: its middle stays
    // where it is, so each end keeps as far from its middle as the nearest such button's edge.
    if (parent) {
        const Rect own = InParent(*parent, Owner());
        for (const auto& button : parent->GetComponentsInChildren<Button>()) {
            if (button->Owner().IsChildOf(Owner()) || !button->Owner().FindRect()) {
                continue;
            }
            const Rect other = InParent(*parent, button->Owner());
            if (other.Max().y <= own.Min().y || other.Min().y >= own.Max().y) {
                continue;
            }
            const float middle = own.Center().x;
            const float apart = other.Min().x >= middle   ? other.Min().x - middle
                                : other.Max().x <= middle ? middle - other.Max().x
                                                          : 0;
            const float scale = Owner().LocalScale().x;
            if (apart > 0 && scale > 0) {
                room = std::min(room, 2 * apart / scale);
            }
        }
    }
    const float width = std::max(*_designed, std::min(_title->PreferredSize().x + margins, room));
    if (!Approximately(width, rect.Size().x)) {
        rect.SetSize({width, rect.Size().y});
    }
}

} // namespace Core::UI
