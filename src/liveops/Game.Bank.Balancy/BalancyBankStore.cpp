/*
 * Rebuilds the shop's products and extra items from the backend's store. `RequestStoreProducts`
 * measures the store first, then clears both lists and hands each active slot to `Add`, which
 * files it under one of them. Prices and rewards pass through `ToPack`, which translates ids by
 * the settings. The lists stay as they are until the next request.
 */
#include "liveops/Game.Bank.Balancy/BalancyBankStore.h"

#include "liveops/Game.Bank.Balancy/BalancyBankProcessor.h"

namespace Game::Bank {
namespace {

/// Far more than a designer's store holds, whose pages, slots, prices and rewards come to a few dozen: a store beyond
/// it would take the shop many seconds to build.
constexpr std::size_t LargestStore = 1024;

// Inactive pages and slots count too. One page with two slots, the first with three rewards, the
// second with one reward and one price, gives 1 + (1 + 3) + (1 + 1 + 1) = 8.
std::size_t EntriesOf(const std::vector<LiveOps::StorePage>& pages) {
    std::size_t entries = pages.size();
    for (const LiveOps::StorePage& page : pages) {
        for (const LiveOps::StoreSlot& slot : page.Slots) {
            entries += 1 + slot.Reward.size() + (slot.InGame ? slot.InGame->InGamePrice.size() : 0);
        }
    }
    return entries;
}

} // namespace

void BalancyBankStore::Inject(Injector& in) {
    in(_backend);
    in(_settings);
}

void BalancyBankStore::RequestStoreProducts() {
    if (const std::size_t entries = EntriesOf(_backend->Data().Store); entries > LargestStore) {
        Log::Error("[Bank] The backend's store is refused: it has {} pages, slots, prices and rewards, and {} are the "
                   "most that it may have. The store stays as it was.",
                   entries, LargestStore);
        return;
    }
    // Cleared only after the size check, which is how a refused store leaves the previous lists in
    // place.
    _products.clear();
    _items.clear();
    for (const LiveOps::StorePage& page : _backend->Data().Store) {
        for (const LiveOps::StoreSlot& slot : page.Slots) {
            // A slot needs its page to be active as well as itself.
            if (page.Active && slot.Active) {
                Add(slot);
            }
        }
    }
}

void BalancyBankStore::Add(const LiveOps::StoreSlot& slot) {
    // A real-money product takes precedence over an in-game offer in the same slot. A slot with
    // neither adds nothing.
    if (const auto& product = slot.Product) {
        _products.push_back({product->ProductID, product->Price, product->Discount, ToReward(slot.Reward)});
    } else if (slot.InGame) {
        AddItem(*slot.InGame, ToReward(slot.Reward));
    }
}

void BalancyBankStore::AddItem(const LiveOps::InGameOffer& offer, std::shared_ptr<Rewards::Reward> reward) {
    const auto look = std::ranges::find(_settings->ViewMapping, offer.ItemID, &BalancyInGameItemViewPair::BalancyID);
    // Only the first entry of the price is used. It may still come out null if its id is not
    // mapped.
    const Items::PackPtr price = offer.InGamePrice.empty() ? nullptr : ToPack(offer.InGamePrice.front());
    if (!price || look == _settings->ViewMapping.end()) {
        // When both are missing, the message names the price.
        Log::Warning("[Bank] Store item {} is skipped: it has no {}", offer.ItemID, price ? "view" : "price");
        return;
    }
    // A sale name that the game does not know becomes no sale, and the item is still sold.
    const BankSale sale = ParseEnum<BankSale>(offer.Sale).value_or(BankSale::None);
    _items.push_back(std::make_shared<BalancyBankItem>(*look, sale, price, std::move(reward)));
}

Items::PackPtr BalancyBankStore::ToPack(const LiveOps::ItemWithAmount& entry) const {
    // An entry without a game id is left out silently, while an id that is missing from the
    // mapping is logged.
    if (!entry.InGameID) {
        return nullptr;
    }
    const auto pair = std::ranges::find(_settings->ItemMapping, *entry.InGameID, &BalancyItemPair::BalancyID);
    if (pair == _settings->ItemMapping.end()) {
        Log::Warning("[Bank] Backend item {} is skipped: it is not mapped", *entry.InGameID);
        return nullptr;
    }
    return Items::Consumable(pair->Item, entry.Count);
}

// Entries that cannot be mapped are dropped one by one, and the rest still count. The reward may
// be empty but is never null.
std::shared_ptr<Rewards::Reward> BalancyBankStore::ToReward(const std::vector<LiveOps::ItemWithAmount>& entries) const {
    Items::Packs packs;
    for (const LiveOps::ItemWithAmount& entry : entries) {
        if (Items::PackPtr pack = ToPack(entry)) {
            packs.push_back(std::move(pack));
        }
    }
    return std::make_shared<Rewards::Reward>(packs);
}

void BalancyBankInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<BalancyBankSettings>("settings/liveops/BalancyBankSettings"));
    container.Bind<BalancyBankStore>();
    container.Bind<BalancyBankProcessor>();
}

} // namespace Game::Bank
