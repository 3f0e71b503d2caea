#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "meta/Game.Auction/AuctionItemProvider.h"
#include "meta/Game.Auction/AuctionProfile.h"

namespace Game::Auction {

/// Keeps an entry for every find that the player receives, with what it was worth when it came: the play price.
class InventoryController final : public Object {
    ENGINE_TYPE(InventoryController, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    InventoryModel GetModel() const { return GetProfile().Inventory().ToModel(); }
    bool HasItems() const { return !Entries().empty(); }
    std::optional<InventoryItemModel> TryGetFirstItem() const;
    /// Whether the entry is still stored, and the player holds a unit of its item.
    bool CanSell(const InventoryItemModel& entry) const;
    void RemoveItem(const InventoryItemModel& entry) { GetProfile().Remove(entry.ID); }

    bool IsRareItem(const Items::ItemReference& reference) const { return _itemProvider->IsRareItem(reference); }
    /// Counts the units that are held, not the entries.
    int CalculateTotalRareItems() const;

private:
    AuctionProfile& GetProfile() const { return *_profileManager->Get<AuctionProfile>(); }
    const std::vector<InventoryItemData>& Entries() const { return GetProfile().Inventory().Items(); }
    void OnTransactionComplete(const Items::TransactionEvent& event);

    Ref<IProfileManager> _profileManager;
    Ref<AuctionItemProvider> _itemProvider;
    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Items::ItemManager> _itemManager;
};

} // namespace Game::Auction
