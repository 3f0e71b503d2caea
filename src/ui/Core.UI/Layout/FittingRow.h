#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A row of like things, such as rewards under their amounts, that stays inside its own rectangle however many it
/// holds. While they fit side by side at their own size they stand so; where they do not, they break into as many
/// even lines (four and three of seven) as lets them be drawn largest, and every one is drawn smaller by the same
/// share, so that the longest line fits across and the lines together fit the rectangle's height. Each line follows
/// the alignment. It asks for the height of one line, and for the width of all of them side by side.
class FittingRow final : public Engine::LayoutGroup {
    ENGINE_TYPE(FittingRow, Engine::LayoutGroup)

public:
    void Describe(Fields& field) override;

    Engine::LayoutSizes Measure(int axis) override;

    /// The share of their own size that the members are drawn at, and how many lines they take.
    float Share() const { return _share; }
    int Lines() const { return _lines; }

protected:
    void ArrangeMembers(const Members& members, int axis) override;

private:
    /// The width of so many members side by side at their own size, with the spacing between them.
    float LineWidth(const Members& members, std::size_t first, std::size_t count) const;

    float _spacing = 0;
    float _share = 1;
    int _lines = 1;
};

} // namespace Core::UI
