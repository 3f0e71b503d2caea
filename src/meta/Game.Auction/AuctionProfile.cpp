/*
 * Holds the auction's saved state, the slots and the finds, and hands it out as copied models.
 * Changes go through AuctionProfile, which marks itself dirty so that they get saved. The
 * inventory also keeps the text it was last written as, and every change to the finds or fresh
 * read of them must drop that text.
 */
#include "meta/Game.Auction/AuctionProfile.h"

#include "engine/platform/Random.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Auction {

// One list of fields serves both reading and writing. The strings are the keys in the saved
// profile, so renaming one cuts it off from data already stored under it.
void TradeItemData::Describe(Fields& field) {
    field("ItemReference", ItemReference);
    field("RewardAmount", RewardAmount);
    field("CompletionTime", CompletionTime);
    field("AnchorIndex", AnchorIndex);
    field("State", State);
}

// AnchorIndex is left alone, since the slot keeps its place whatever is sold in it.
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
    std::ranges::transform(_items, std::back_inserter(model.Items), &InventoryItemData::ToModel);
    return model;
}

void InventoryData::Add(InventoryItemData entry) {
    _items.push_back(std::move(entry));
    // The kept text no longer matches the finds; without this the next save would write the old
    // list.
    _written.reset();
}

void InventoryData::Remove(const std::string& id) {
    // An unknown ID removes nothing, and is no error.
    std::erase_if(_items, [&](const InventoryItemData& entry) { return entry.ID == id; });
    _written.reset();
}

void AuctionProfile::Describe(Fields& field) {
    field("Trade", _trade);
    field("Inventory", _inventory);
}

// Replaces whatever trade there was with a full set of numbered slots. With 2 open slots, indices
// 0 and 1 start vacant and the rest locked; 0 locks them all, and a number beyond MAX_SLOTS merely
// opens them all.
void AuctionProfile::Init(int initialOpenSlots) {
    _trade.emplace();
    for (int index = 0; index < TradeData::MAX_SLOTS; ++index) {
        const TradeItemState state = index < initialOpenSlots ? TradeItemState::Vacant : TradeItemState::Locked;
        _trade->TradeItems.push_back({.AnchorIndex = index, .State = state});
    }
    SetDirty();
}

// Finds the slot by its stored index, not by its position in the list, and lets the callback edit
// the record itself. The profile is marked dirty only if there was such a slot. Requires that the
// trade has been set up.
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

// Converts completion times that were saved by the local clock into true Unix seconds. It must run
// once only on a given profile, as a second pass would shift the times again.
void AuctionProfile::FromLocalClock() {
    if (!_trade) {
        return;
    }
    for (TradeItemData& slot : _trade->TradeItems) {
        // 0 stands for no sale, and has to stay 0 rather than be shifted into a time.
        if (slot.CompletionTime != 0) {
            // Seconds become milliseconds for DateTime, and the local kind makes the conversion
            // take off the zone's offset: two hours ahead of UTC, the time drops by 7200.
            const DateTime local{slot.CompletionTime * TimeMachine::SECOND_IN_MS, DateTime::Kinds::Local};
            slot.CompletionTime = TimeMachine::TotalUnixSeconds(local);
        }
    }
    SetDirty();
}

void AuctionProfile::Add(Items::ItemReference reference, int rewardAmount) {
    // Each find gets a fresh ID, so that two alike can be told apart and removed one at a time.
    _inventory.Add({Random::Shared().Guid(), std::move(reference), rewardAmount});
    SetDirty();
}

void AuctionProfile::Remove(const std::string& id) {
    _inventory.Remove(id);
    SetDirty();
}

} // namespace Game::Auction

namespace Engine {

using Game::Auction::InventoryData;

void Codec<InventoryData>::Read(InventoryData& value, const JsonReader& in, FieldOptions) {
    // Reading fills the fields directly, past Add and Remove, so the kept text has to be dropped
    // here too.
    value._written.reset();
    Fields::Of(value).Read(in);
}

// The same text as the fields would give, which is written once for as long as the finds stay as they are. An
// indented file, which only a debug build writes, is written whole each time, as its depth decides its lines.
void Codec<InventoryData>::Write(const InventoryData& value, JsonWriter& out, FieldOptions) {
    if (out.IsIndented()) {
        out.BeginObject();
        Fields::Of(value).Write(out);
        out.EndObject();
        return;
    }
    auto& written = value._written;
    // Both options change the text, so a kept text is reused only if it was written under the same
    // ones.
    if (!written || written->Nulls != out.WritesNulls || written->TypeNames != out.WritesTypeNames) {
        // Written by a separate writer, so that the text holds this object alone and can be kept
        // whole. The options are copied over to make it match what the outer writer would give.
        JsonWriter own;
        own.WritesNulls = out.WritesNulls;
        own.WritesTypeNames = out.WritesTypeNames;
        own.BeginObject();
        Fields::Of(value).Write(own);
        own.EndObject();
        written = InventoryData::Written{own.Take(), out.WritesNulls, out.WritesTypeNames};
    }
    // The finished text goes in as it is, whether kept from before or just written.
    out.Raw(written->Text);
}

} // namespace Engine
