/*
 * Places members in rows of equal cells, with a fixed number of columns or as many as the width
 * has room for. Measuring and arranging both go through Shape, so they agree on the columns and
 * rows.
 */
#include "engine/canvas/GridLayoutGroup.h"

#include "engine/fields/Fields.h"

namespace Engine {

void GridLayoutGroup::Describe(Fields& field) {
    field("cell", _cellSize);
    field("spacing", _spacing);
    field("columns", _columns);
    Super::Describe(field);
}

void GridLayoutGroup::SetCellSize(Vec2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetColumns(int columns) {
    _columns = columns;
    SetDirty();
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const Vec2i shape = Shape(static_cast<int>(GetMembers().size()));
    // Only the width can shrink, down to one column, and only if the columns are not fixed. The
    // height follows from the present width, so the width has to be settled first.
    const bool canWrap = axis == 0 && _columns <= 0;
    return {LengthOf(canWrap ? 1 : shape[axis], axis) + TotalPadding(axis),
            LengthOf(shape[axis], axis) + TotalPadding(axis)};
}

void GridLayoutGroup::ArrangeMembers(const Members& members, int axis) {
    const int count = static_cast<int>(members.size());
    const Vec2i shape = Shape(count);
    for (int i = 0; i < count; ++i) {
        const Vec2i cell(i % shape.x, i / shape.x);
        // A last row that is not full is aligned by its own length: with 7 members in 3 columns,
        // it has a run of 1.
        const Vec2i run(std::min(shape.x, count - cell.y * shape.x), shape.y);
        const float offset = static_cast<float>(cell[axis]) * (_cellSize[axis] + _spacing[axis]);
        Place(*members[i], axis, StartOf(LengthOf(run[axis], axis), axis) + offset, _cellSize[axis]);
    }
}

Vec2i GridLayoutGroup::Shape(int members) const {
    constexpr float Tolerance = 0.01f;
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing that third
    // column.
    const int fitting = FloorToInt((Room(0) + _spacing.x + Tolerance) / (_cellSize.x + _spacing.x));
    // At least 1 even without members, as the rows are found by dividing by it.
    const int columns = std::max(std::min(_columns > 0 ? _columns : fitting, members), 1);
    // Rounds up: 7 members in 3 columns need 3 rows.
    return {columns, (members + columns - 1) / columns};
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
    // Three cells of 100 with a spacing of 10 take 320. No cells would give -10, which is raised
    // to 0.
    return std::max(static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis], 0.f);
}

} // namespace Engine
