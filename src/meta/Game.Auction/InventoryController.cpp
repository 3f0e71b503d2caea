/*
 * Turns completed transactions into inventory entries, and answers what is held. The entries live
 * in the profile and the unit counts in the item manager, so a sale has to ask both.
 */
#include "meta/Game.Auction/InventoryController.h"

namespace Game::Auction {

void InventoryController::Inject(Injector& in) {
    in(_profileManager);
    in(_itemProvider);
    in(_progressionManager);
    in(_itemManager);
}

void InventoryController::Subscribe(Handlers& on) {
    on(Items::TransactionEvent::COMPLETE, &InventoryController::OnTransactionComplete);
}

std::optional<InventoryItemModel> InventoryController::TryGetFirstItem() const {
    return HasItems() ? std::optional(Entries().front().ToModel()) : std::nullopt;
}

// Matches by id, because several entries may be of the same item.
bool InventoryController::CanSell(const InventoryItemModel& entry) const {
    return std::ranges::count(Entries(), entry.ID, &InventoryItemData::ID) > 0 && _itemManager->Has(entry.AsPack());
}

int InventoryController::CalculateTotalRareItems() const {
    int total = 0;
    for (const Items::ItemReference& item : _itemProvider->GetItems()) {
        // Wraps on overflow, where a plain signed addition would be undefined.
        total = WrappingAdd(total, _itemManager->GetAmount(item));
    }
    return total;
}

void InventoryController::OnTransactionComplete(const Items::TransactionEvent& event) {
    for (const Items::PackPtr& pack : event.Transaction.Packs) {
        const auto* finds = pack && IsRareItem(pack->Reference()) ? pack->As<Items::ConsumablePack>() : nullptr;
        // One entry for each unit: a pack of 3 adds three, all at the current play price. A spent
        // pack has a negative amount and adds none.
        for (int unit = 0; finds && unit < finds->Amount(); ++unit) {
            GetProfile().Add(finds->Reference(), _progressionManager->LevelSpend());
        }
    }
}

} // namespace Game::Auction
