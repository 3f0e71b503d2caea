#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Engine {

/// A row or a column. Children keep their own size, except along an axis that it controls ("controlWidth",
/// "controlHeight"): there they get what their layout elements ask for. Along an axis that it expands ("expandWidth",
/// "expandHeight") they share the spare room.
class LinearLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(LinearLayoutGroup, LayoutGroup)

    void Describe(Fields& field) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    void SetReversed(bool reversed);

    LayoutSizes Measure(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

    void ArrangeMembers(const Members& members, int axis) override;

private:
    std::vector<LayoutSizes> SizesOf(const Members& members, int axis) const;
    /// Without the padding.
    LayoutSizes Total(const std::vector<LayoutSizes>& sizes, int axis) const;
    void ArrangeAlong(const Members& members, int axis);
    void ArrangeAcross(const Members& members, int axis);

    int _mainAxis;
    float _spacing = 0;
    std::array<bool, 2> _controls{};
    std::array<bool, 2> _expands{};
    bool _reversed = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
    ENGINE_TYPE(HorizontalLayoutGroup, LinearLayoutGroup)

    HorizontalLayoutGroup() : Super(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
    ENGINE_TYPE(VerticalLayoutGroup, LinearLayoutGroup)

    VerticalLayoutGroup() : Super(1) {}
};

} // namespace Engine
