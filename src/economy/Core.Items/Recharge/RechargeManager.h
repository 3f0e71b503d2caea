#pragma once

#include "economy/Core.Items/Recharge/Rechargeable.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Items {

/// Keeps and ticks the rechargeable items.
class RechargeManager final : public Object, public ITickable {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Tick() override;

    /// Null for an item that does not recharge.
    std::shared_ptr<Rechargeable> Get(const ItemReference& item) const;

    /// An item that has one already is logged and passed over.
    void Register(const std::vector<RechargeableConfig>& configs, RechargeableProfile& profile);
    void Unregister(const std::vector<RechargeableConfig>& configs);

private:
    void OnProfileLoaded();
    void OnApplicationRestart();

    Ref<Container> _container;
    Ref<IProfileManager> _profileManager;
    std::vector<Ref<ItemConfig>> _configs;
    std::vector<std::shared_ptr<Rechargeable>> _rechargeables;
};

} // namespace Core::Items
