/*
 * Two ways to fit content into a parent after the frame's updates: one compares the children's
 * summed heights with it, the other scales a declared extent and centres it.
 */
#include "ui/Core.UI/Screen/Autoscale.h"

#include "engine/scene/Entity.h"

namespace Core::UI {

void Autoscale::Describe(Fields& field) {
    field("parent", Parent);
    field("extraHeight", _extraHeight);
}

void Autoscale::OnLateUpdate() {
    const auto& children = Parent->Owner().Children();
    float total = _extraHeight;
    for (const auto& child : children) {
        total += child->GetRect().Size().y;
    }
    const float height = Parent->Size().y;
    // Children that fit are left as they are, so an earlier scale is not undone here.
    if (total <= height || Approximately(height / total, _scale)) {
        return;
    }
    _scale = height / total;
    for (const auto& child : children) {
        child->SetLocalScale({_scale, _scale, 1});
        // The next total measures these reduced heights: 150 and 50 in a height of 100 give 0.5,
        // become 75 and 25, and then fit.
        child->GetRect().SetSize(child->GetRect().Size() * Vec2(1, _scale));
    }
}

void ShrinkToFit::Describe(Fields& field) {
    field("reach", _reach);
}

void ShrinkToFit::OnLateUpdate() {
    Entity* parent = Owner().Parent();
    if (!parent || !parent->FindRect()) {
        return;
    }
    const Vec2 room = parent->GetRect().Size();
    const Vec2 reach(_reach.z - _reach.x, _reach.w - _reach.y);
    // The tighter axis decides. The small floors avoid a division by zero and a scale of zero, and
    // the upper limit of 1 prevents growth.
    const float scale =
        std::clamp(std::min(room.x / std::max(reach.x, 1e-3f), room.y / std::max(reach.y, 1e-3f)), 1e-3f, 1.f);
    const Vec2 middle = Vec2(_reach.x + _reach.z, _reach.y + _reach.w) / 2.f;
    RectTransform& rect = Owner().GetRect();
    // Anchored at the middle of the room, whatever its template says.
    const Vec2 centre(0.5f);
    // Offsets the scaled middle: a reach from -100 to 300 in a room 200 wide has scale 0.5 and
    // middle 100, so its point goes to -50.
    const Vec2 place = -middle * scale;
    // Writes only on a difference, so a settled layout is not touched every frame.
    if (rect.AnchorMin() != centre || rect.AnchorMax() != centre || rect.AnchoredPosition() != place ||
        !Approximately(Owner().LocalScale().x, scale)) {
        rect.Set(centre, centre, rect.Pivot(), place, rect.SizeDelta());
        Owner().SetLocalScale({scale, scale, 1});
    }
}

} // namespace Core::UI
