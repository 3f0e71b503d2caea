/*
 * Declares the shelf view, which Init ties to one anchor index and which then follows the update
 * events for that index.
 */
#pragma once

#include "meta/Game.Auction/AuctionEvents.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Auction {

/// The furniture around a sale slot.
class ShelfComponent final : public Component {
    ENGINE_TYPE(ShelfComponent, Component)

    void Describe(Fields& field) override { field("_stateViewContainer", _stateViewContainer); }
    void Subscribe(Handlers& on) override { on(TradeItemEvent::UPDATED, &ShelfComponent::OnTradeItemUpdated); }

    void Init(const TradeItemModel& model);

private:
    void OnTradeItemUpdated(const TradeItemEvent& event);

    Ref<UI::StateViewContainer> _stateViewContainer;
    // Empty until Init, so an earlier update matches no slot.
    std::optional<int> _anchorIndex;
};

} // namespace Game::Auction
