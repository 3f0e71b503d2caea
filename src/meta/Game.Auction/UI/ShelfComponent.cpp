/*
 * Sets the shelf's look from its slot's state, at Init and again whenever that slot is updated.
 */
#include "meta/Game.Auction/UI/ShelfComponent.h"

namespace Game::Auction {

void ShelfComponent::Init(const TradeItemModel& model) {
    _anchorIndex = model.AnchorIndex;
    _stateViewContainer->SetState(model.State);
}

void ShelfComponent::OnTradeItemUpdated(const TradeItemEvent& event) {
    if (event.Model.AnchorIndex == _anchorIndex) {
        Init(event.Model);
    }
}

} // namespace Game::Auction
