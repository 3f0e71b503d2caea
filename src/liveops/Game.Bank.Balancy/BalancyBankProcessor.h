#pragma once

#include "liveops/Game.Bank.Balancy/BalancyBankSettings.h"
#include "shop/Game.Bank/BankItem.h"
#include "shop/Game.Bank/BankProcessorReward.h"

namespace Game::Bank {

/// An item of the backend's store that is sold for a currency.
class BalancyBankItem final : public BankItem {
public:
    BalancyBankItem(const BalancyInGameItemViewPair& look, BankSale sale, Items::PackPtr price,
                    std::shared_ptr<Rewards::Reward> reward);

    const Items::PackPtr Price;
    const std::shared_ptr<Rewards::Reward> Reward;
};

/// Sells those, and scrolls the shop to the currency that the player lacks.
class BalancyBankProcessor final : public BankProcessorReward {
public:
    void Inject(Injector& in) override;

    BankItemModels Generate(const BankItems& items) override;
    bool CanProcess(const IBankItemModel& model) const override;

private:
    void OnCannotPay(const Items::Pack& price) override;

    Ref<EventDispatcher> _dispatcher;
};

} // namespace Game::Bank
