/*
 * Declares a placement that is at the same time a processor of shop purchases, with its config and
 * the item it offers. The placement registers with the bank manager for as long as it is
 * initialized, and the item model reads its title, icon, view and reward from the placement's
 * config on each call.
 */
#pragma once

#include "adverts/Core.Advert/RewardedPlacement.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"

namespace Game::Bank {

// Names the class of placement that is made for it, and holds what the shop item shows and grants.
class BankPlacementConfig final : public Advert::AdvertPlacementConfig {
    ENGINE_TYPE(BankPlacementConfig, Advert::AdvertPlacementConfig)

    void Describe(Fields& field) override;

    const TypeInfo& PlacementType() const override;
    Advert::AdvertType GetAdvertType() const override { return Advert::AdvertType::Rewarded; }

    /// A text key.
    std::string Title;
    TemplateReference Icon;
    TemplateReference View;
    /// For one advert.
    std::shared_ptr<Rewards::Reward> Reward = std::make_shared<Rewards::Reward>();
};

/// Adds an item to every shop that opens, and sells it for a rewarded advert.
class BankPlacement final : public Advert::AdvertPlacementOf<BankPlacementConfig, Advert::AdvertPlacementRewarded>,
                            public IBankProcessor {
    ENGINE_TYPE(BankPlacement, Advert::AdvertPlacementRewarded)

    void Inject(Injector& in) override;

    BankItemModels Generate(const BankItems& items) override;
    bool CanProcess(const IBankItemModel& model) const override;
    Task<BankPurchase> Process(std::shared_ptr<IBankItemModel> model, std::string segment, std::string source) override;

private:
    void OnInitialize() override { _bankManager->Register(this); }
    // Must stay paired with the registration above, which passes a bare pointer to this object.
    void OnDispose() override { _bankManager->Unregister(this); }

    Ref<IBankManager> _bankManager;
    Ref<Rewards::RewardManager> _rewardManager;
};

// Has no data of its own beyond the placement, whose ID it shares; Process relies on that to know
// its own items.
class BankItemModelAdvert final : public Object, public IBankItemModel {
public:
    explicit BankItemModelAdvert(std::shared_ptr<BankPlacement> placement) : Placement(std::move(placement)) {}

    BankItemType Type() const override { return BankItemType::Advert; }
    std::string ID() const override { return Placement->ID(); }
    std::string Title() const override { return Placement->Config().Title; }
    TemplateReference Icon() const override { return Placement->Config().Icon; }
    TemplateReference View() const override { return Placement->Config().View; }
    BankSale Sale() const override { return BankSale::None; }
    int SaleValue() const override { return 0; }
    std::shared_ptr<Rewards::Reward> GetReward() const override { return Placement->Config().Reward; }
    // The item stays in the shop while no advert is ready; its view shows that state instead.
    bool IsActive() const override { return true; }

    // Shared ownership, so the placement outlives each model that reads from it.
    const std::shared_ptr<BankPlacement> Placement;
};

} // namespace Game::Bank
