/*
 * Answers questions about the player's holdings and changes them, passing each call to the
 * provider that serves the item. Register builds the index `_items` from item to provider, and
 * ProviderOf looks it up for the other methods. A change comes in through Apply, which checks the
 * whole transaction before Process touches the first pack. Process then applies the packs in
 * order, raising an event for each one that took effect and one more at the end.
 */
#include "economy/Core.Items/ItemManager.h"

namespace Core::Items {

void ItemManager::Inject(Injector& in) {
    in(_dispatcher);
    in.All(_providers);
}

void ItemManager::Initialize() {
    // The list is moved out first because Register appends to `_providers`. Looping over the
    // member itself would grow it during the loop and list the providers twice.
    for (const auto& provider : std::exchange(_providers, {})) {
        Register(provider);
    }
}

void ItemManager::Register(const Ref<IItemProvider>& provider) {
    _providers.push_back(provider);
    for (const ItemReference& item : provider->GetItems()) {
        _items.TryAdd(item, provider);
    }
}

void ItemManager::Unregister(const Ref<IItemProvider>& provider) {
    std::erase(_providers, provider);
    for (auto entry = _items.begin(); entry != _items.end();) {
        // Erasing yields the entry that follows, so the loop never steps on from a removed one.
        entry = entry->second == provider ? _items.erase(entry) : std::next(entry);
    }
}

bool ItemManager::IsRegistered(const ItemReference& item) const {
    return _items.contains(item);
}

bool ItemManager::Has(const PackPtr& pack) const {
    if (!pack || !IsRegistered(pack->Reference())) {
        return false;
    }
    if (const auto* counted = pack->As<CountedPack>()) {
        // The pack's own kind is passed on, since consumable and transient amounts of one item are
        // separate counts.
        return Get(pack->Kind(), pack->Reference())->As<CountedPack>()->Amount() >= counted->Amount();
    }
    if (const auto* unlimited = pack->As<UnlimitedPack>()) {
        return Get<UnlimitedPack>(pack->Reference())->Period() >= unlimited->Period();
    }
    const auto* permanent = pack->As<PermanentPack>();
    // All flags asked for must be set: a holding of Acquired and Unobtained (6) covers Acquired
    // (2), but not Acquired with Obtained (10). A pack of none of the three types counts as not
    // held.
    return permanent && HasFlag(Get<PermanentPack>(pack->Reference())->Status(), permanent->Status());
}

bool ItemManager::Has(const Packs& packs) const {
    return std::ranges::all_of(packs, [this](const PackPtr& pack) { return Has(pack); });
}

PackPtr ItemManager::Get(PackKind kind, const ItemReference& item) const {
    // Peek, unlike the provider's Get, can answer without making a record for an item the player
    // has never had.
    return ProviderOf(item).Peek(kind, item);
}

int ItemManager::GetAmount(const ItemReference& item) const {
    return ProviderOf(item).GetAmount(item);
}

bool ItemManager::Check(const PackPtr& pack, bool negate) const {
    return ProviderOf(Require(pack).Reference()).Check(*pack, negate);
}

bool ItemManager::Check(const Packs& packs, bool negate) const {
    return std::ranges::all_of(packs, [&](const PackPtr& pack) { return Check(pack, negate); });
}

bool ItemManager::Apply(const Transaction& transaction) {
    if (!Check(transaction)) {
        return false;
    }
    // An empty transaction succeeds without raising even the completion event.
    if (!transaction.Empty()) {
        Process(transaction);
    }
    return true;
}

std::string ItemManager::Transcribe(const ItemReference& item) const {
    std::string name = item.AnalyticsName();
    return IsBlank(name) ? item.AssetName() : name;
}

bool ItemManager::Track(const Pack& pack) const {
    const ItemReference& item = pack.Reference();
    // Registration is tested first because ProviderOf throws for an unserved item.
    return IsRegistered(item) && std::ranges::count(ProviderOf(item).Untracked(), item) == 0;
}

IItemProvider& ItemManager::ProviderOf(const ItemReference& item) const {
    const auto* provider = _items.Find(item);
    if (!provider) {
        throw ArgumentError("[ItemManager] No provider serves the item '{}' ({}).", item.AssetName(), item.Guid());
    }
    return **provider;
}

void ItemManager::Process(const Transaction& transaction) {
    // The event holds a copy, which outlives whatever a handler does to the caller's own.
    TransactionEvent completion(TransactionEvent::COMPLETE, transaction);
    for (const PackPtr& pack : completion.Transaction.Packs) {
        IItemProvider& provider = ProviderOf(pack->Reference());
        // Taken before Apply, so that the event can carry the holding as it was beside the holding
        // as it is now.
        PackPtr origin = provider.Get(pack->Kind(), pack->Reference());
        if (!pack->Empty() && provider.Apply(*pack)) {
            _dispatcher->Dispatch(
                ItemEvent(ItemEvent::CHANGED, std::move(origin), provider.Get(pack->Kind(), pack->Reference())));
        }
    }
    // Sent after the last pack, so handlers that read the holdings see the final amounts.
    _dispatcher->Dispatch(completion);
}

} // namespace Core::Items
