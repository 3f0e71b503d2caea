/*
 * Connects the item manager's calls to the player's records. Fetch finds the record behind a pack,
 * either in the recharge profile or in the ItemProfile that the subclass names. Rechargeable items
 * are handed to the recharge manager on each profile load and withdrawn on disposal.
 */
#include "economy/Core.Items/ItemProvider.h"

#include "economy/Core.Items/Recharge/RechargeManager.h"

namespace Core::Items {

void AbstractItemProvider::Inject(Injector& in) {
    in(_profileManager);
    in(_rechargeManager);
}

void AbstractItemProvider::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &AbstractItemProvider::OnProfileLoaded);
}

void AbstractItemProvider::Dispose() {
    // Still null if disposal comes before injection.
    if (_rechargeManager) {
        _rechargeManager->Unregister(Rechargeables());
    }
}

PackPtr AbstractItemProvider::Peek(PackKind kind, const ItemReference& item) {
    // Recharged packs have to go through Fetch, because GetPack throws for that kind.
    return kind == PackKind::Recharged ? Get(kind, item) : GetProfile().GetPack(kind, item);
}

std::shared_ptr<ItemRecord> AbstractItemProvider::Fetch(PackKind kind, const ItemReference& item) {
    if (kind == PackKind::Recharged) {
        return _profileManager->Get<RechargeableProfile>()->Get(item);
    }
    const auto record = GetProfile().Get(kind, item);
    // For the stored kinds the result is therefore never null, and callers use it unchecked.
    return record ? record : GetProfile().Create(kind, item);
}

void AbstractItemProvider::OnProfileLoaded() {
    _rechargeManager->Register(Rechargeables(), *_profileManager->Get<RechargeableProfile>());
}

void ItemProvider::Inject(Injector& in) {
    in.All(_configs);
    Super::Inject(in);
}

std::vector<RechargeableConfig> ItemProvider::Rechargeables() const {
    return Gather(_configs, &AbstractItemConfig::Rechargeables);
}

} // namespace Core::Items
