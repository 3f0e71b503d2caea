/*
 * Sells items for the game's own consumables. Generate makes models of the complete reward items,
 * and Process first takes the price and only then grants the reward. If the price cannot be paid,
 * a hook lets a derived class respond and nothing is granted.
 */
#include "shop/Game.Bank/BankProcessorReward.h"

#include "economy/Core.Items/PackExtensions.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"
#include "shop/Game.Bank/BankItem.h"
#include "shop/Game.Bank/BankItemModel.h"

namespace Game::Bank {

void BankProcessorReward::Inject(Injector& in) {
    in(_itemManager);
    in(_rewardManager);
}

BankItemModels BankProcessorReward::Generate(const BankItems& items) {
    BankItemModels models;
    for (const auto& item : items) {
        // An item without a price or a reward is dropped here, which is why Process can use the
        // price without a test.
        if (const auto own = std::dynamic_pointer_cast<BankItemReward>(item); own && own->Price && own->Reward) {
            models.push_back(std::make_shared<BankItemModelReward>(own));
        }
    }
    return models;
}

bool BankProcessorReward::CanProcess(const IBankItemModel& model) const {
    // Compares the exact class, so a model derived from BankItemModelReward is refused and can
    // have a processor of its own. A dynamic_cast would accept it here as well.
    return typeid(model) == typeid(BankItemModelReward);
}

Task<BankPurchase> BankProcessorReward::Process(std::shared_ptr<IBankItemModel> model, std::string,
                                                std::string source) {
    const auto* own = CanProcess(*model) ? dynamic_cast<const IBankItemModelReward*>(model.get()) : nullptr;
    if (!own) {
        Log::Error("[Bank] Purchase Failure: {} - the item is not sold by this processor", model->ID());
        co_return {};
    }
    const Items::PackPtr price = own->Price();
    // The price goes in negated, so applying the transaction takes the items away.
    const Items::Transaction payment(Items::Negate(price), source);
    const Rewards::RewardModel reward(payment.Payload, model->GetReward(), Items::TransactionSource::BANK);
    // Applying is both the test and the payment, so there is no gap between checking the balance
    // and charging it.
    if (!_itemManager->Apply(payment)) {
        OnCannotPay(*price);
        Log::Warning("[Bank] Purchase Failure: {} - Not Enough consumables to pay the price {}", model->ID(),
                     price->ToString());
        co_return {};
    }
    Log::Info("[Bank] Purchase Success: {}", model->ID());
    co_await _rewardManager->StoreAndApply(reward, Purchasing::MakePurchaseScreen(reward))->HideCompletion();
    co_return {BankResult::Success, payment.Payload};
}

} // namespace Game::Bank
