/*
 * Sorts the fence by rows with the step that blocks use, so that the two interleave.
 */
#include "board/Game.CoreKernel.Tintrove/Views/ObstacleViews.h"

#include "board/Game.CoreKernel.Tintrove/Views/BlockView.h"

namespace Game::CoreKernel::TintroveCore {

void ObstacleCornerView::Describe(Fields& field) {
    field("_sprite", _sprite);
    Super::Describe(field);
}

// In row 0 with an offset of 5, a post gets 6 and a wall 5; each further row lowers both by
// OrderPerRow.
void ObstacleCornerView::UpdateSorting(Tile tile, int offset) {
    _sprite->SetSortingOrder(offset - tile.Y * BlockView::OrderPerRow + 1);
}

void ObstacleLineView::Describe(Fields& field) {
    field("_sprite", _sprite);
    field("_heightModifier", _heightModifier);
    Super::Describe(field);
}

void ObstacleLineView::UpdateSorting(Tile tile, int offset) {
    _sprite->SetSortingOrder(offset - tile.Y * BlockView::OrderPerRow);
}

} // namespace Game::CoreKernel::TintroveCore
