/*
 * Sizes a rectangle from what its layout prefers, or from its parent's size and a fixed ratio.
 * Changing a setting marks the layout dirty, and the layout then calls Arrange.
 */
#include "engine/canvas/Fitters.h"

#include "engine/fields/Fields.h"

namespace Engine {

void ContentSizeFitter::Describe(Fields& field) {
    field("width", _fits[0]);
    field("height", _fits[1]);
    field("max", _max);
}

void ContentSizeFitter::SetFits(bool width, bool height) {
    _fits = {width, height};
    SetDirty();
}

void ContentSizeFitter::Arrange(int axis) {
    if (_fits[axis]) {
        RectTransform& rect = Owner().GetRect();
        Vec2 size = rect.Size();
        // Only this axis changes. A preferred 500 with a maximum of 300 becomes 300.
        size[axis] = std::min(Layout::Measure(Owner(), axis).Preferred, _max[axis]);
        // Differences that are mere rounding are not written, so they resize nothing.
        if (!Approximately(size[axis], rect.Size()[axis])) {
            rect.SetSize(size);
        }
    }
}

void AspectRatioFitter::Describe(Fields& field) {
    field("ratio", _ratio);
    field("cover", _covers);
}

void AspectRatioFitter::SetRatio(float ratio) {
    _ratio = ratio;
    SetDirty();
}

// Either axis sets both directions, since each depends on the other.
void AspectRatioFitter::Arrange(int) {
    const Entity* parent = Owner().Parent();
    if (!parent || !parent->FindRect() || _ratio <= 0) {
        return;
    }
    // Stretched anchors make a change of the parent's size a change of its own, which brings it here again.
    const Vec2 room = parent->FindRect()->Size();
    // In a room of 400 by 300, a ratio of 2 gives a height of 200 and so 400 by 200. Covering
    // takes 300, and so 600 by 300.
    const float height = _covers ? std::max(room.y, room.x / _ratio) : std::min(room.y, room.x / _ratio);
    RectTransform& rect = Owner().GetRect();
    // With the anchors at the parent's corners, the size is given as a difference from the room:
    // here (0, -100) to fit.
    rect.Set(Vec2(0), Vec2(1), rect.Pivot(), Vec2(0), Vec2(height * _ratio, height) - room);
}

} // namespace Engine
