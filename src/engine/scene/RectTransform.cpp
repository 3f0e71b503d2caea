/*
 * Turns anchors, pivot and size delta into a local position and a rectangle. The setters meet in
 * `Set`, which stores the layout and calls `Apply`; that places the entity and, if the rectangle
 * changed, passes the change down to the children and then tells components here and on the
 * parent.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Entity.h"

namespace Engine {

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = Owner().LocalPosition();
    // An unmoved entity gives back the stored value, free of rounding. Otherwise the move counts:
    // with the origin at 50 and the entity moved from 60 to 70, the result is 20, not 10.
    return position == _placedAt ? _layout.anchoredPosition : position - _origin;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Set(min, max, Pivot(), AnchoredPosition(), SizeDelta());
}

void RectTransform::SetPivot(Vec2 pivot) {
    Set(AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Set(AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Set(AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With offsets 10 and -20 and a pivot of 0.5, the size delta is -30 and the anchored position
    // 10 - 15 = -5.
    Set(AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorBox().Size());
}

void RectTransform::Stretch() {
    Set(Vec2(0), Vec2(1), Pivot(), Vec2(0), Vec2(0));
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    _layout = {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    Apply();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Entity& entity = Owner();
    const Vec2 min = _rect.Min();
    const Vec2 max = _rect.Max();
    return {entity.TransformPoint({min, 0}), entity.TransformPoint({min.x, max.y, 0}), entity.TransformPoint({max, 0}),
            entity.TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

void RectTransform::OnAttached() {
    _layout.anchoredPosition = Vec2(Owner().LocalPosition()) - AnchorBox().Min();
    Apply();
}

void RectTransform::OnPlaced(bool keepWorld) {
    if (keepWorld) {
        const Rect box = AnchorBox();
        // `Size()` is still the old size here, so the delta makes up for the new parent's box and
        // the rectangle keeps its extent.
        _layout.sizeDelta = Size() - box.Size();
        _layout.anchoredPosition = Vec2(Owner().LocalPosition()) - (box.Min() + box.Size() * Pivot());
    } else {
        // Must be read before `Apply` replaces `_origin`, from which a moved entity is measured.
        _layout.anchoredPosition = AnchoredPosition();
    }
    Apply();
}

void RectTransform::CopyFrom(const RectTransform& other) {
    _layout = other._layout;
    _rect = other._rect;
    _origin = other._origin;
    _placedAt = other._placedAt;
}

Rect RectTransform::AnchorBox() const {
    const Entity* parent = Owner().Parent();
    const Rect outer = parent && parent->FindRect() ? parent->FindRect()->_rect : Rect();
    // In a parent reaching from -100 to 100, anchors 0.25 and 0.75 mark the box from -50 to 50.
    return Rect::FromCorners(outer.Min() + outer.Size() * AnchorMin(), outer.Min() + outer.Size() * AnchorMax());
}

void RectTransform::Apply() {
    Entity& entity = Owner();
    const Rect box = AnchorBox();
    _origin = box.Min() + box.Size() * Pivot();
    _placedAt = _origin + _layout.anchoredPosition;
    entity.SetLocalPosition(_placedAt);

    const Vec2 size = box.Size() + SizeDelta();
    const Rect rect{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
    // Children depend on this rectangle and not on the position, so a mere move ends here. So does
    // a callback that sets the same layout again, which would otherwise go round forever.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    const auto alive = Share(&entity);
    for (std::size_t i = 0; i < entity.Children().size(); ++i) {
        if (RectTransform* child = entity.Children()[i]->FindRect()) {
            child->OnPlaced(false);
        }
    }
    entity.Notify(&Component::OnRectResized, Entity::Scope::Self);
    if (Entity* parent = entity.Parent(); parent && !parent->_dying) {
        parent->Notify(&Component::OnChildRectResized, Entity::Scope::Self);
    }
}

} // namespace Engine
