#include "meta/Game.Saga/View/SkyRow.h"

#include "engine/scene/Entity.h"

namespace Game::Saga {

void SkyRow::Describe(Fields& field) {
    field("_margin", _margin);
    field("_under", _under);
}

void SkyRow::Inject(Injector& in) {
    in.Optional(_frame);
}

void SkyRow::OnStart() {
    _grid = Require(Owner().GetComponent<GridLayoutGroup>());
    _rowSize = Owner().GetRect().SizeDelta();
    _rowSpacing = _grid->Spacing();
    _rowAlignment = _grid->Alignment();
    _rowColumns = std::max(_grid->Columns(), 1);
    for (const Ref<RectTransform>& under : _under) {
        _underTops.push_back(under->AnchoredPosition().y);
    }
}

void SkyRow::OnUpdate() {
    if (!_grid) {
        return;
    }
    const bool beside = _frame && _frame->OffersBeside();
    Entity* parent = Owner().Parent();
    const float room = parent ? parent->GetRect().LocalRect().width : 0.F;
    if (_applied == std::pair{beside, room}) {
        return;
    }
    _applied = {beside, room};
    RectTransform& rect = Owner().GetRect();
    if (!beside) {
        rect.SetSizeDelta(_rowSize);
        _grid->SetSpacing(_rowSpacing);
        _grid->SetAlignment(_rowAlignment);
        _grid->SetColumns(_rowColumns);
        KeepUnder(0);
        return;
    }
    // As many lines as the row's cells take two at a time; the odd one out stands in the leading column.
    const Vec2 cell = _grid->CellSize();
    const int lines = (_rowColumns + 1) / 2;
    const float width = std::max(room - 2 * _margin, 2 * cell.x);
    rect.SetSizeDelta({width, static_cast<float>(lines) * (cell.y + _rowSpacing.y) - _rowSpacing.y});
    _grid->SetSpacing({width - 2 * cell.x, _rowSpacing.y});
    _grid->SetAlignment({0, 1});
    _grid->SetColumns(2);
    KeepUnder(rect.SizeDelta().y - _rowSize.y);
}

void SkyRow::KeepUnder(float lower) {
    // Only the height is the row's to set: the map's animator slides the columns in sideways.
    for (std::size_t index = 0; index < _under.size() && index < _underTops.size(); ++index) {
        RectTransform& under = *_under[index];
        under.SetAnchoredPosition({under.AnchoredPosition().x, _underTops[index] - lower});
    }
}

} // namespace Game::Saga
