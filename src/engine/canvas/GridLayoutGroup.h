#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Engine {

/// Equal cells in rows, from the top left. A last row that is not full follows the alignment.
class GridLayoutGroup final : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup)

    void Describe(Fields& field) override;

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    /// 0 for as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns);

    LayoutSizes Measure(int axis) override;

protected:
    void ArrangeMembers(const Members& members, int axis) override;

private:
    /// Columns and rows for so many members; at least one column.
    Vec2i Shape(int members) const;
    float LengthOf(int cells, int axis) const;

    Vec2 _cellSize{100};
    Vec2 _spacing;
    int _columns = 0;
};

} // namespace Engine
