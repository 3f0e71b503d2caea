#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "interfaces/Game.Interface.Bank/IBankProcessor.h"
#include "shop/Game.Offers/OfferManager.h"
#include "shop/Game.Offers/OfferTracker.h"

namespace Game::Bank {

/// Lists the products of the live offers whose visual promotes them, and sells them through their offer.
class BankOfferProcessor final : public Object, public IBankProcessor {
    ENGINE_TYPE(BankOfferProcessor, Object)

    void Inject(Injector& in) override;

    /// Ignores `items`: the live offers say what is shown.
    BankItemModels Generate(const BankItems& items) override;
    bool CanProcess(const IBankItemModel& model) const override;
    /// Ends when the reward screen has closed; a success refreshes the open shop.
    Task<BankPurchase> Process(std::shared_ptr<IBankItemModel> model, std::string segment, std::string source) override;

private:
    void AddItems(const Offers::OfferModelPtr& offer, BankItemModels& models);

    Ref<EventDispatcher> _dispatcher;
    Ref<Offers::OfferManager> _offerManager;
    Ref<Offers::OfferTracker> _tracker;
    Ref<Requirements::RequirementChecker> _checker;
};

} // namespace Game::Bank
