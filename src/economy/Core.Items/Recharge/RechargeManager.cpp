/*
 * Builds a Rechargeable for each configured item once the profile is loaded, then ticks them and
 * finds them by item. What recharges comes from the injected item configs, and the saved timers
 * come from RechargeableProfile. A restart drops those objects and builds them anew.
 */
#include "economy/Core.Items/Recharge/RechargeManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"

namespace Core::Items {

void RechargeManager::Inject(Injector& in) {
    in(_container);
    in(_profileManager);
    in.All(_configs);
}

void RechargeManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &RechargeManager::OnProfileLoaded);
    on(ApplicationEventSignal::RESTART, &RechargeManager::OnApplicationRestart);
}

void RechargeManager::Tick() {
    for (std::size_t i = 0; i < _rechargeables.size(); ++i) {
        // The loop goes by index and holds its own pointer, so a tick that leads to a Register or
        // Unregister neither breaks the loop nor destroys the object that is running.
        std::shared_ptr(_rechargeables[i])->Tick();
    }
}

std::shared_ptr<Rechargeable> RechargeManager::Get(const ItemReference& item) const {
    const auto found = std::ranges::find(_rechargeables, item, &Rechargeable::GetItem);
    return found == _rechargeables.end() ? nullptr : *found;
}

void RechargeManager::Register(const std::vector<RechargeableConfig>& configs, RechargeableProfile& profile) {
    for (const RechargeableConfig& config : configs) {
        if (Get(config.Item)) {
            Log::Error("[RechargeManager] Rechargeable for {} already exists!", config.Item.Guid());
        } else {
            _rechargeables.push_back(_container->Create<Rechargeable>(config, profile.Get(config.Item)));
        }
    }
}

void RechargeManager::Unregister(const std::vector<RechargeableConfig>& configs) {
    for (const RechargeableConfig& config : configs) {
        if (const auto rechargeable = Get(config.Item)) {
            // Someone else may still hold the object after the erase; once disposed, it reports
            // itself as a killed listener.
            rechargeable->Dispose();
            std::erase(_rechargeables, rechargeable);
        }
    }
}

void RechargeManager::OnProfileLoaded() {
    Register(Gather(_configs, &AbstractItemConfig::Rechargeables), *_profileManager->Get<RechargeableProfile>());
}

void RechargeManager::OnApplicationRestart() {
    // Has to come first: otherwise Register would find the old objects, log an error for them and
    // keep them with their old records.
    Unregister(Gather(_configs, &AbstractItemConfig::Rechargeables));
    OnProfileLoaded();
}

} // namespace Core::Items
