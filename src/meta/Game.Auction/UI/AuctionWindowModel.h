#pragma once

#include "meta/Game.Auction/AuctionModels.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Auction {

/// The auction as it stood when the window was asked for. From then on the views follow the events.
class AuctionWindowModel final : public UI::WindowModel {
    ENGINE_TYPE(AuctionWindowModel, UI::WindowModel)

    AuctionWindowModel(TradeModel trade, InventoryModel inventory)
        : WindowModel("templates/auction/AuctionWindow"), Trade(std::move(trade)), Inventory(std::move(inventory)) {}

    const TradeModel Trade;
    const InventoryModel Inventory;
};

} // namespace Game::Auction
