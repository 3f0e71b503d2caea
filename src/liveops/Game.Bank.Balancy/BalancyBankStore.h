#pragma once

#include "engine/injection/Installer.h"
#include "interfaces/Core.Interface.LiveOps/IBankLoader.h"
#include "interfaces/Core.Interface.LiveOps/ILiveOpsBackend.h"
#include "interfaces/Game.Interface.Bank/IBankItem.h"
#include "liveops/Game.Bank.Balancy/BalancyBankSettings.h"
#include "shop/Core.Purchasing/Product.h"

namespace Game::Bank {

/// The backend's store, as the shop's real-money products and its extra items.
class BalancyBankStore final : public Object,
                               public LiveOps::IBankLoader,
                               public Purchasing::IProductConfig,
                               public IBankItemsProvider {
public:
    void Inject(Injector& in) override;

    /// What the settings cannot map is left out, with a warning. A store far larger than any that a designer would
    /// publish is refused with an error, and the last one stays.
    void RequestStoreProducts() override;
    const std::vector<Purchasing::Product>& Products() const override { return _products; }
    const BankItems& GetItems() const override { return _items; }

private:
    void Add(const LiveOps::StoreSlot& slot);
    void AddItem(const LiveOps::InGameOffer& offer, std::shared_ptr<Rewards::Reward> reward);
    /// Null for what is no item of the game's.
    Items::PackPtr ToPack(const LiveOps::ItemWithAmount& entry) const;
    std::shared_ptr<Rewards::Reward> ToReward(const std::vector<LiveOps::ItemWithAmount>& entries) const;

    Ref<LiveOps::ILiveOpsBackend> _backend;
    Ref<BalancyBankSettings> _settings;
    std::vector<Purchasing::Product> _products;
    BankItems _items;
};

class BalancyBankInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override { types.Add<BalancyBankSettings>(); }
    void Install(Container& container) override;
};

} // namespace Game::Bank
