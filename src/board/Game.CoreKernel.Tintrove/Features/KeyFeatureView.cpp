/*
 * Keeps a key on its block, then lifts it to the top layer and lets it go when it is to fly.
 */
#include "board/Game.CoreKernel.Tintrove/Features/KeyFeatureView.h"

namespace Game::CoreKernel::TintroveCore {

void KeyFeatureView::Describe(Fields& field) {
    field("_key", _key);
    field("_shadow", _shadow);
    field("_root", _root);
    Super::Describe(field);
}

void KeyFeatureView::PrepareToFly() {
    ShowOn("HUD");
    Trigger(FLY_TRIGGER);
    // Ends the following of the block, which would otherwise pull the key back in every late
    // update.
    _flying = true;
}

void KeyFeatureView::OnInitialize(BlockView&) {
    // A view from the pool may still carry the flags of its last flight.
    ReadyToDestroy = false;
    _flying = false;
    ShowOn(BlockView::HUD_UNDERGROUND);
    PlaceIcon(*_root);
}

void KeyFeatureView::ShowOn(std::string_view sortingLayer) {
    for (const Ref<SpriteRenderer>& sprite : {_key, _shadow}) {
        sprite->SetSortingLayer(sortingLayer);
        sprite->Owner().SetActive(true);
    }
}

} // namespace Game::CoreKernel::TintroveCore
