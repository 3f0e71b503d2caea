#pragma once

#include "economy/Core.Items/Pack.h"

namespace Game::Auction {

/// Stored by number.
BOOST_DEFINE_ENUM_CLASS(TradeItemState, Vacant, InProcess, ReadyToClaim, Locked)

// Models are copies of the records: changing one changes nothing in the profile.

/// A sale slot.
struct TradeItemModel {
    /// Empty unless something is on sale, or sold.
    Items::ItemReference ItemReference;
    int RewardAmount = 0;
    /// In Unix seconds, so that a change of time zone or of summer time moves no sale; 0 without a sale.
    std::int64_t CompletionTime = 0;
    /// Its place among the slots, from 0.
    int AnchorIndex = 0;
    TradeItemState State = TradeItemState::Vacant;
    /// A tutorial's copy, whose clock stands still and whose speed-up is free.
    bool IsTutorial = false;
};

struct TradeModel {
    std::vector<TradeItemModel> TradeItems;
};

/// One find that the player holds.
struct InventoryItemModel {
    Items::PackPtr AsPack() const { return Items::Consumable(ItemReference, 1); }

    std::string ID;
    Items::ItemReference ItemReference;
    /// Its worth, of which a sale or an appraisal pays a multiple.
    int RewardAmount = 0;
};

struct InventoryModel {
    std::vector<InventoryItemModel> Items;
};

} // namespace Game::Auction
