/*
 * Places the members one step after another along an axis and adds a changing offset to each step,
 * which bends the row.
 */
#include "ui/Core.UI/Layout/CurvedLayoutGroup.h"

namespace Core::UI {

void CurvedLayoutGroup::Describe(Fields& field) {
    field("curveOffset", CurveOffset);
    field("itemAxis", ItemAxis);
    field("itemSize", ItemSize);
    field("centerpoint", Centerpoint);
    Super::Describe(field);
}

std::vector<Ref<Entity>> CurvedLayoutGroup::GetActiveChild() const {
    std::vector<Ref<Entity>> children;
    for (const Ref<RectTransform>& member : GetMembers()) {
        children.emplace_back(member->Owner());
    }
    return children;
}

void CurvedLayoutGroup::ArrangeMembers(const Members& members, int) {
    const auto count = static_cast<float>(members.size());
    // The alignment's rows count from the top here, and the pivot's from the bottom.
    const Vec2 pivot(Alignment().x, 1 - Alignment().y);
    // Half the row's length back from the centre, less half an item: three items of 100 start at
    // -100 on a unit axis.
    Vec3 position(Vec2(ItemAxis) * -(ItemSize * count * 0.5f - ItemSize * 0.5f), 0);
    float t = 0;
    for (const Ref<RectTransform>& member : members) {
        // The offsets add up, which makes the curve. With three members, a centre point of 0.5 and
        // a `CurveOffset` of 60 upwards, the steps are -30, -10 and 10, so the heights are -30,
        // -40 and -30.
        position += (t - Centerpoint) * CurveOffset;
        member->Set(Vec2(0.5f), Vec2(0.5f), pivot, {}, member->SizeDelta());
        member->Owner().SetLocalPosition(position);
        position += Normalized(ItemAxis) * ItemSize;
        t += 1 / count;
    }
}

} // namespace Core::UI
