#include "meta/Game.Auction/AuctionProfile.h"

#include "engine/platform/Random.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Auction {

void TradeItemData::Describe(Fields& field) {
    field("ItemReference", ItemReference);
    field("RewardAmount", RewardAmount);
    field("CompletionTime", CompletionTime);
    field("AnchorIndex", AnchorIndex);
    field("State", State);
}

void TradeItemData::InitWith(const InventoryItemModel& entry, std::int64_t completionTime) {
    ItemReference = entry.ItemReference;
    RewardAmount = entry.RewardAmount;
    CompletionTime = completionTime;
    State = TradeItemState::InProcess;
}

TradeModel TradeData::ToModel() const {
    TradeModel model;
    std::ranges::transform(TradeItems, std::back_inserter(model.TradeItems), &TradeItemData::ToModel);
    return model;
}

void InventoryItemData::Describe(Fields& field) {
    field("ID", ID);
    field("ItemReference", ItemReference);
    field("RewardAmount", RewardAmount);
}

InventoryModel InventoryData::ToModel() const {
    InventoryModel model;
    std::ranges::transform(InventoryItems, std::back_inserter(model.Items), &InventoryItemData::ToModel);
    return model;
}

void AuctionProfile::Describe(Fields& field) {
    field("Trade", _trade);
    field("Inventory", _inventory);
}

void AuctionProfile::Init(int initialOpenSlots) {
    _trade.emplace();
    for (int index = 0; index < TradeData::MAX_SLOTS; ++index) {
        const TradeItemState state = index < initialOpenSlots ? TradeItemState::Vacant : TradeItemState::Locked;
        _trade->TradeItems.push_back({.AnchorIndex = index, .State = state});
    }
    SetDirty();
}

bool AuctionProfile::ChangeSlot(int anchorIndex, const std::function<void(TradeItemData&)>& change) {
    auto& slots = Require(_trade).TradeItems;
    const auto slot = std::ranges::find(slots, anchorIndex, &TradeItemData::AnchorIndex);
    if (slot == slots.end()) {
        return false;
    }
    change(*slot);
    SetDirty();
    return true;
}

void AuctionProfile::FromLocalClock() {
    if (!_trade) {
        return;
    }
    for (TradeItemData& slot : _trade->TradeItems) {
        if (slot.CompletionTime != 0) {
            const DateTime local{slot.CompletionTime * TimeMachine::SECOND_IN_MS, DateTime::Kinds::Local};
            slot.CompletionTime = TimeMachine::TotalUnixSeconds(local);
        }
    }
    SetDirty();
}

void AuctionProfile::Add(Items::ItemReference reference, int rewardAmount) {
    _inventory.InventoryItems.push_back({Random::Shared().Guid(), std::move(reference), rewardAmount});
    SetDirty();
}

void AuctionProfile::Remove(const std::string& id) {
    std::erase_if(_inventory.InventoryItems, [&](const InventoryItemData& entry) { return entry.ID == id; });
    SetDirty();
}

} // namespace Game::Auction
