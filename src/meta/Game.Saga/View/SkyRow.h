#pragma once

#include "engine/canvas/GridLayoutGroup.h"
#include "engine/scene/Component.h"
#include "meta/Game.Saga/View/CityFrame.h"

namespace Game::Saga {

/// The row of the map's offers, under the district's header. Where the city's camera lets the city rise to the header
/// and take the width of a wide screen, the row becomes two columns at the screen's sides, each a cell wide and a
/// margin in from its edge, filled from the top and, in each line, from the leading side. What is laid out to begin
/// under the row, such as the map's own columns at the sides, begins under it in either shape, as far below as the
/// columns reach further down than the row.
class SkyRow final : public Component {
    ENGINE_TYPE(SkyRow, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Stands what begins under the row so far below its designed place.
    void KeepUnder(float lower);

    /// From the screen's edge to a column, in units of the canvas.
    float _margin = 0;
    /// Siblings that begin under the row, each with the same anchor and pivot at its top.
    std::vector<Ref<RectTransform>> _under;

    Ref<CityFrame> _frame;
    Ref<GridLayoutGroup> _grid;
    // The row as it was designed.
    Vec2 _rowSize{0};
    Vec2 _rowSpacing{0};
    Vec2 _rowAlignment{0.5F};
    int _rowColumns = 0;
    /// Where each of `_under` begins, under the row as it was designed.
    std::vector<float> _underTops;
    /// The layout applied last: whether beside, and the width of the room that the columns were spread over.
    std::optional<std::pair<bool, float>> _applied;
};

} // namespace Game::Saga
