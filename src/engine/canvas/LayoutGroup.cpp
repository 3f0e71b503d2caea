#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/LayoutElement.h"
#include "engine/fields/Fields.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

namespace {

/// Less is rounding.
constexpr float MovedUnits = 2;

} // namespace

void LayoutGroup::Describe(Fields& field) {
    field("padding", _padding);
    field("align", _alignment);
    field("list", _list);
}

void LayoutGroup::SetPadding(Vec4 padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
    _alignment = alignment;
    SetDirty();
}

void LayoutGroup::Arrange(int axis) {
    // A child that fitted its own width did so after the widths were placed, and calls for another pass.
    const bool wasStale = axis == 1 && _stale;
    const Members members = GetMembers();
    std::vector<float> positions;
    positions.reserve(members.size());
    for (const Ref<RectTransform>& member : members) {
        positions.push_back(member->AnchoredPosition()[axis]);
    }
    ArrangeMembers(members, axis);
    // Only a child that has come, gone or changed its place in the order moves the others under a finger: a row that
    // settles its sizes as it opens does not, nor does the group's first pass along the axis. A child that comes is
    // placed, not moved.
    std::vector<const RectTransform*> order;
    order.reserve(members.size());
    for (const Ref<RectTransform>& member : members) {
        order.push_back(member.Get());
    }
    std::vector<const RectTransform*>& last = _placed[axis];
    if (_list && order != last && !last.empty()) {
        std::vector<const RectTransform*> before = last;
        std::ranges::sort(before);
        for (std::size_t index = 0; index < members.size(); ++index) {
            if (std::abs(positions[index] - order[index]->AnchoredPosition()[axis]) > MovedUnits &&
                std::ranges::binary_search(before, order[index])) {
                _movedAt = Time::UnscaledElapsed();
                break;
            }
        }
    }
    last = std::move(order);
    // What it placed itself does not count.
    _stale = false;
    if (wasStale) {
        SetDirty();
    }
}

LayoutGroup::Members LayoutGroup::GetMembers() const {
    Members members;
    for (const auto& child : Owner().Children()) {
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (Counts(*child) && !(element && element->IgnoresLayout())) {
            members.emplace_back(child->FindRect());
        }
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return Owner().GetRect().Size()[axis] - TotalPadding(axis);
}

float LayoutGroup::StartOf(float length, int axis) const {
    return (axis == 0 ? _padding.x : _padding.w) + (Room(axis) - length) * LeadingShare(axis);
}

void LayoutGroup::Place(RectTransform& member, int axis, float start, float size) {
    const Vec2 topLeft(0, 1);
    const Vec2 pivot = member.Pivot();
    Vec2 position = member.AnchoredPosition();
    Vec2 newSize = member.Size();
    position[axis] = axis == 0 ? start + size * pivot.x : -start - size * (1 - pivot.y);
    newSize[axis] = size;
    member.Set(topLeft, topLeft, pivot, position, newSize);
}

bool LayoutGroup::Counts(const Entity& child) {
    return child.IsActiveSelf() && child.FindRect() && !child.IsDoomed();
}

} // namespace Engine
