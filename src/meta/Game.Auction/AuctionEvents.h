#pragma once

#include "engine/events/Event.h"
#include "meta/Game.Auction/AuctionModels.h"

namespace Game::Auction {

struct AuctionEvent {
    /// Asks the auction's tab to open it.
    static constexpr std::string_view SHOW = "AuctionEvent.SHOW";
    static constexpr std::string_view SCREEN_SHOWN = "AuctionEvent.SCREEN_SHOWN";
    /// The player has tapped a vacant slot, and has nothing to sell.
    static constexpr std::string_view FAIL_ADD_TRADE = "AuctionEvent.FAIL_ADD_TRADE";
};

class TradeItemEvent final : public Event {
public:
    static constexpr std::string_view UPDATED = "TradeItemEvent.UPDATED";

    TradeItemEvent(std::string_view type, TradeItemModel model) : Event(type), Model(std::move(model)) {}

    const TradeItemModel Model;
};

class InventoryItemEvent final : public Event {
public:
    static constexpr std::string_view BIDDED = "TradeItemEvent.BIDDED";

    InventoryItemEvent(std::string_view type, InventoryItemModel model) : Event(type), Model(std::move(model)) {}

    const InventoryItemModel Model;
};

} // namespace Game::Auction
