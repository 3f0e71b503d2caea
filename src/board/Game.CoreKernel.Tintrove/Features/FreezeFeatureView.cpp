/*
 * Lays a sprite of the block's own figure and rotation over the block as ice, and puts the counter
 * on top. The set-up runs for each new block and again after each edit, so it has to undo whatever
 * an earlier use left behind.
 */
#include "board/Game.CoreKernel.Tintrove/Features/FreezeFeatureView.h"

#include "board/Game.CoreKernel.Tintrove/Config/ViewConfig.h"

namespace Game::CoreKernel::TintroveCore {

void FreezeFeatureView::Describe(Fields& field) {
    field("_merged", _merged);
    field("_counterText", _counterText);
    field("_counter", _counter);
    Super::Describe(field);
}

void FreezeFeatureView::OnEditorStart() {
    // Lets the block show through the ice while it is edited.
    _merged->SetColor(Color::White().WithAlpha(0.7f));
}

void FreezeFeatureView::PlayDestroy() {
    // The whole sheet of ice goes at once, and the animation shows the rest. `OnInitialize`
    // switches it on again for the next use.
    _merged->Owner().SetActive(false);
    Trigger(DESTROY_TRIGGER);
}

void FreezeFeatureView::OnInitialize(BlockView& blockView) {
    OnCounted();
    _merged->Owner().SetActive(true);
    _merged->SetSprite(Require(blockView.GetViewConfig().Freeze).SpriteOf(blockView.Model().Data()));
    _merged->SetSortingLayer(blockView.Merged().SortingLayer());
    // One above the block's merged sprite on the same layer, or else the block would cover its
    // ice.
    _merged->SetSortingOrder(blockView.Merged().SortingOrder() + 1);
    Owner().SetPosition(blockView.Position());
    PlaceIcon(*_counter);
}

} // namespace Game::CoreKernel::TintroveCore
