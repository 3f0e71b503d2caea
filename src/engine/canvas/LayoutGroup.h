#pragma once

#include "engine/canvas/Layout.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

/// Base of the components that place their entity's children. A child that something else moves stays where it is put,
/// until a child is added, removed, switched or resized. In a list ("list" in a template: a row of finds, offers or
/// cards, not a window's row of buttons), a child that it moves to another place as the list closes up over one that
/// has gone, makes room for one that comes or changes their order, takes no quick tap for a moment.
class LayoutGroup : public LayoutController, public ILayoutElement, public IMovesUnderTaps {
    ENGINE_TYPE(LayoutGroup, LayoutController)

    void Describe(Fields& field) override;

    /// Left, bottom, right, top.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding);
    /// Where the children lie in the room that they leave: [0, 1] is the top left. The centre by default.
    Vec2 Alignment() const { return _alignment; }
    void SetAlignment(Vec2 alignment);

    void Arrange(int axis) final;
    bool IsGroup() const final { return true; }
    /// Since it last placed them, a child has come, gone, been switched, moved in the order or resized: each tells
    /// the group, so that asking costs nothing however many children it has.
    bool IsStale() const final { return _stale; }
    /// When a list last moved a child that it had placed before, for a child that came, went or changed its place.
    double LastMovedAt() const final { return _movedAt; }

protected:
    using Members = std::vector<Ref<RectTransform>>;

    virtual void ArrangeMembers(const Members& members, int axis) = 0;

    /// The children that are switched on, have a rectangle and do not ignore layout.
    Members GetMembers() const;
    float TotalPadding(int axis) const { return _padding[axis] + _padding[axis + 2]; }
    /// Inside the padding.
    float Room(int axis) const;
    /// The share of spare room that goes to the left of, or above, the children.
    float LeadingShare(int axis) const { return axis == 0 ? _alignment.x : 1 - _alignment.y; }
    /// Where a run of this length begins, by the padding and the alignment.
    float StartOf(float length, int axis) const;
    /// `start` is measured from the left or the top of the group's rectangle.
    static void Place(RectTransform& member, int axis, float start, float size);

    void OnChildrenChanged() override { _stale = true; }
    void OnChildRectResized() override { _stale = true; }

private:
    static bool Counts(const Entity& child);

    Vec4 _padding;
    Vec2 _alignment{0.5f};
    bool _stale = true;
    bool _list = false;
    /// The members of the last pass along each axis, in their order, to tell a child that moves from one that comes;
    /// never followed.
    std::array<std::vector<const RectTransform*>, 2> _placed;
    double _movedAt = -std::numeric_limits<double>::infinity();
};

} // namespace Engine
