#include "shop/Core.Purchasing/InventoryManager.h"

#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"

namespace Core::Purchasing {

void InventoryManager::Inject(Injector& in) {
    in(_rewardManager);
    in(_stateHolder);
    in(_settings);
}

Task<bool> InventoryManager::Setup() {
    const Persistence::Checked read = co_await Persistence::LoadCheckedAsync(INVENTORY_FILE);
    const Persistence::Text& text = read.Content;
    _inventory = Persistence::LoadStored<Inventory>(INVENTORY_FILE, read).value_or(Inventory());
    // A damaged file has been put aside, and what can be read of it is written at once.
    const bool isDamaged = text && !Persistence::Exists(INVENTORY_FILE);
    if (isDamaged) {
        _inventory->Recover(*text);
    }
    _dirty = _inventory->Validate() || isDamaged;
    for (const Ref<IInventoryHandler>& handler : std::vector(_handlers)) {
        ProcessUnhandled(*handler);
    }
    Log::Info("[Inventory] {} products, {} purchases, {} unhandled", _inventory->Products.size(),
              _inventory->Purchases.size(), _inventory->Unhandled.size());
    co_return true;
}

void InventoryManager::LateTick() {
    // A failed write is tried again in the next frame.
    if (_dirty) {
        _dirty = !Persistence::Save(INVENTORY_FILE, Json::Serialize(*_inventory));
    }
}

void InventoryManager::AddPurchase(PurchasePtr purchase) {
    Log::Info("[Inventory] Persist purchase: {}", purchase->Product.ID);
    Change().AddPurchase(std::move(purchase));
}

PurchasePtr InventoryManager::ProcessPurchase(const std::string& productID) {
    Log::Info("[Inventory] Lookup purchase: {}", productID);
    PurchasePtr purchase = GetPurchase(productID);
    if (!purchase) {
        purchase = CreatePurchase(productID);
    }
    HandlePurchase(purchase);
    return purchase;
}

void InventoryManager::AddHandler(Ref<IInventoryHandler> handler) {
    if (std::count(_handlers.begin(), _handlers.end(), handler) > 0) {
        return;
    }
    _handlers.push_back(handler);
    std::ranges::stable_sort(_handlers, {}, [](const Ref<IInventoryHandler>& each) { return each->Priority(); });
    // One that comes before the inventory is read takes its purchases once it is.
    if (_inventory) {
        ProcessUnhandled(*handler);
    }
}

Inventory& InventoryManager::Change() {
    Inventory& inventory = Require(_inventory);
    _dirty = true;
    return inventory;
}

PurchasePtr InventoryManager::CreatePurchase(const std::string& productID) const {
    Log::Info("[Inventory] Create purchase: {}", productID);
    std::optional<Product> product = FindProduct(_inventory->Products, productID);
    if (!product) {
        product = _settings->Config()->GetProduct(productID);
    }
    if (!product) {
        throw ArgumentError("[Inventory] Can't create inventory purchase - unknown product id: {}", productID);
    }
    const TypeInfo* state = _stateHolder->CurrState();
    const PurchaseStatistic statistic{
        .Screen = state ? ToLower(state->FullName()) : "", .Category = PurchaseCategory::INVENTORY, .Item = "unknown"};
    return std::make_shared<Purchase>(std::nullopt, *product, statistic);
}

void InventoryManager::HandlePurchase(const PurchasePtr& purchase) {
    const std::string source = purchase->Source.value_or("");
    // A copy, since an offer that this purchase buys out takes itself off the list.
    const bool handled = source.empty() || std::ranges::any_of(std::vector(_handlers), [&](const auto& handler) {
                             return handler && handler->ID() == source && handler.Lock()->Handle(*purchase);
                         });
    // A delivery that nobody waits for is shown, when it is restored, as the purchase that it is.
    const Rewards::RewardModel reward(purchase->Payload, purchase->Product.Reward, source);
    _rewardManager->Store(reward, *MakePurchaseScreen(reward));
    if (!handled) {
        // A delivery that comes again because the profile could not be saved is the purchase that this list may
        // already hold: its buyer takes it once.
        std::vector<PurchasePtr>& unhandled = Change().Unhandled;
        if (std::ranges::any_of(unhandled,
                                [&](const PurchasePtr& each) { return each->Payload == purchase->Payload; })) {
            Log::Info("[Inventory] Unhandled purchase already held: {}", purchase->Product.ID);
            return;
        }
        Log::Info("[Inventory] Persist unhandled purchase: {}", purchase->Product.ID);
        unhandled.push_back(purchase);
    }
}

void InventoryManager::ProcessUnhandled(IInventoryHandler& handler) {
    for (const PurchasePtr& purchase : std::vector(_inventory->Unhandled)) {
        if (purchase->Source == handler.ID() && handler.Handle(*purchase)) {
            Log::Info("[Inventory] Process unhandled purchase: {}", purchase->Product.ID);
            std::erase(Change().Unhandled, purchase);
        }
    }
}

} // namespace Core::Purchasing
