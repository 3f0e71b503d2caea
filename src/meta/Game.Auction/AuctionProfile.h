#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"
#include "meta/Game.Auction/AuctionModels.h"

namespace Game::Auction {

/// A sale slot, as it is stored. `TradeItemModel` explains the members.
struct TradeItemData {
    void Describe(Fields& field);

    /// Puts the entry on sale.
    void InitWith(const InventoryItemModel& entry, std::int64_t completionTime);
    /// Empties it, and keeps its place.
    void Reset() { *this = {.AnchorIndex = AnchorIndex}; }
    TradeItemModel ToModel() const { return {ItemReference, RewardAmount, CompletionTime, AnchorIndex, State}; }

    Items::ItemReference ItemReference;
    int RewardAmount = 0;
    std::int64_t CompletionTime = 0;
    int AnchorIndex = 0;
    TradeItemState State = TradeItemState::Vacant;
};

struct TradeData {
    static constexpr int MAX_SLOTS = 8;

    void Describe(Fields& field) { field("TradeItems", TradeItems); }
    TradeModel ToModel() const;

    std::vector<TradeItemData> TradeItems;
};

struct InventoryItemData {
    void Describe(Fields& field);
    InventoryItemModel ToModel() const { return {ID, ItemReference, RewardAmount}; }

    std::string ID;
    Items::ItemReference ItemReference;
    int RewardAmount = 0;
};

/// The finds held, in the order in which they came. A player who wins many and seldom sells holds hundreds, and the
/// profile is saved about once a second, so the form in which a save wrote them is kept until they change, which they
/// do only through `Add` and `Remove` (or when they are read).
class InventoryData {
public:
    void Describe(Fields& field) { field("InventoryItems", _items); }
    InventoryModel ToModel() const;

    const std::vector<InventoryItemData>& Items() const { return _items; }
    void Add(InventoryItemData entry);
    void Remove(const std::string& id);

private:
    friend struct Engine::Codec<InventoryData>;

    /// As a compact writer with those choices wrote them.
    struct Written {
        std::string Text;
        bool Nulls = false;
        bool TypeNames = false;
    };

    std::vector<InventoryItemData> _items;
    mutable std::optional<Written> _written;
};

} // namespace Game::Auction

namespace Engine {

template <>
struct Codec<Game::Auction::InventoryData> {
    static void Read(Game::Auction::InventoryData& value, const JsonReader& in, FieldOptions options);
    static void Write(const Game::Auction::InventoryData& value, JsonWriter& out, FieldOptions options);
};

} // namespace Engine

namespace Game::Auction {

class AuctionProfile final : public ProfileRecord {
    ENGINE_TYPE(AuctionProfile, ProfileRecord)

    void Describe(Fields& field) override;

    /// Whether it has its slots.
    bool IsInitialized() const { return _trade.has_value(); }
    /// Makes the slots, of which the first so many are open.
    void Init(int initialOpenSlots);
    /// Throws before `Init`.
    const TradeData& Trade() const { return Require(_trade); }
    /// Changes the first slot at that place, and marks the profile; false, with nothing changed, when there is none.
    bool ChangeSlot(int anchorIndex, const std::function<void(TradeItemData&)>& change);

    /// Profiles before the sales counted in Unix time kept their end on the local wall clock; this brings each sale
    /// onto Unix time, and leaves the rest as it was.
    void FromLocalClock();

    const InventoryData& Inventory() const { return _inventory; }
    /// Appends an entry with a new id.
    void Add(Items::ItemReference reference, int rewardAmount);
    void Remove(const std::string& id);

private:
    std::optional<TradeData> _trade;
    InventoryData _inventory;
};

} // namespace Game::Auction
