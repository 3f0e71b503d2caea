/*
 * Lays members out one after another along the main axis and aligns each by itself across it.
 * SizesOf gathers what every member asks for, and Total joins those into the size of the whole
 * run. Measure reports that total with padding to the layout above, while ArrangeAlong uses the
 * same total to divide the room, so both agree on the sizes.
 */
#include "engine/canvas/LinearLayoutGroup.h"

#include "engine/fields/Fields.h"

namespace Engine {

void LinearLayoutGroup::Describe(Fields& field) {
    field("spacing", _spacing);
    field("controlWidth", _controls[0]);
    field("controlHeight", _controls[1]);
    field("expandWidth", _expands[0]);
    field("expandHeight", _expands[1]);
    field("reverse", _reversed);
    Super::Describe(field);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

void LinearLayoutGroup::SetReversed(bool reversed) {
    _reversed = reversed;
    SetDirty();
}

LayoutSizes LinearLayoutGroup::Measure(int axis) {
    const LayoutSizes total = Total(SizesOf(GetMembers(), axis), axis);
    // The flexible value is a weight and not a length, so it takes no padding.
    return {total.Min + TotalPadding(axis), total.Preferred + TotalPadding(axis), total.Flexible};
}

void LinearLayoutGroup::ArrangeMembers(const Members& members, int axis) {
    if (axis != _mainAxis) {
        ArrangeAcross(members, axis);
    } else {
        ArrangeAlong(_reversed ? Members(members.rbegin(), members.rend()) : members, axis);
    }
}

std::vector<LayoutSizes> LinearLayoutGroup::SizesOf(const Members& members, int axis) const {
    std::vector<LayoutSizes> all;
    for (const Ref<RectTransform>& member : members) {
        const float own = member->Size()[axis];
        // A member whose size is not controlled has its present size as both minimum and
        // preferred, so a lack of room cannot shrink it.
        LayoutSizes sizes = _controls[axis] ? Layout::Measure(member->Owner(), axis) : LayoutSizes{own, own, 0};
        // Expanding gives each member a weight of at least 1; a larger weight of its own stays.
        sizes.Flexible = std::max(sizes.Flexible, _expands[axis] ? 1.f : 0.f);
        all.push_back(sizes);
    }
    return all;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<LayoutSizes>& sizes, int axis) const {
    const bool along = axis == _mainAxis;
    // Along the main axis sizes add up; across it the largest one decides.
    const auto join = [&](float total, float size) { return along ? total + size : std::max(total, size); };
    // Three members with a spacing of 10 have gaps of 20. The check for an empty list keeps the
    // unsigned size from wrapping around below zero.
    const float gaps = along && !sizes.empty() ? _spacing * static_cast<float>(sizes.size() - 1) : 0;
    LayoutSizes total{gaps, gaps, 0};
    for (const LayoutSizes& one : sizes) {
        total = {join(total.Min, one.Min), join(total.Preferred, one.Preferred), join(total.Flexible, one.Flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(const Members& members, int axis) {
    const std::vector<LayoutSizes> sizes = SizesOf(members, axis);
    const LayoutSizes total = Total(sizes, axis);
    const float room = Room(axis);
    // With totals of 100 and 200 and a room of 150 this is 0.5, and each member gets the size
    // halfway between its own minimum and preferred.
    const float towardsPreferred = InverseLerp(total.Min, total.Preferred, room);
    // Without a flexible member nothing is shared out, and StartOf places the spare room by the
    // alignment. Otherwise 100 spare units with weights 1 and 3 are split into 25 and 75.
    const float spare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.f) : 0;

    float start = StartOf(Lerp(total.Min, total.Preferred, towardsPreferred) + spare, axis);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float share = spare > 0 ? spare * sizes[i].Flexible / total.Flexible : 0;
        const float cell = Lerp(sizes[i].Min, sizes[i].Preferred, towardsPreferred) + share;
        // A member that keeps its size is aligned inside its cell: 50 in a cell of 80 starts 15
        // further on when centred.
        const float size = _controls[axis] ? cell : sizes[i].Preferred;
        Place(*members[i], axis, start + (cell - size) * LeadingShare(axis), size);
        start += cell + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const Members& members, int axis) {
    const std::vector<LayoutSizes> sizes = SizesOf(members, axis);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // One that stretches across takes the room, however much it would take at least: a column as wide as its
        // frame keeps every child to the frame's width, and a child that is wider at least lays itself out in it.
        const bool fills = _controls[axis] && sizes[i].Flexible > 0;
        // The minimum wins over the room: in a room of 100, a minimum of 120 gives 120 and
        // overflows.
        const float size = fills ? Room(axis) : std::max(sizes[i].Min, std::min(Room(axis), sizes[i].Preferred));
        Place(*members[i], axis, StartOf(size, axis), size);
    }
}

} // namespace Engine
