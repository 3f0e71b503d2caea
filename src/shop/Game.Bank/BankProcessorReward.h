/*
 * Declares the processor for items with a price in consumables, open to derived classes. They can
 * change which items and models they handle and what follows a failed payment.
 */
#pragma once

#include "economy/Core.Rewards/RewardManager.h"
#include "interfaces/Game.Interface.Bank/IBankProcessor.h"

namespace Game::Bank {

/// Sells packs for one of the game's currencies.
class BankProcessorReward : public Object, public IBankProcessor {
public:
    void Inject(Injector& in) override;

    BankItemModels Generate(const BankItems& items) override;
    bool CanProcess(const IBankItemModel& model) const override;
    // Final, so the order of paying first and rewarding afterwards holds in derived classes too.
    Task<BankPurchase> Process(std::shared_ptr<IBankItemModel> model, std::string segment, std::string source) final;

protected:
    virtual void OnCannotPay(const Items::Pack& /*price*/) {}

private:
    Ref<Items::ItemManager> _itemManager;
    Ref<Rewards::RewardManager> _rewardManager;
};

} // namespace Game::Bank
