/*
 * Sells items through the platform's store. Generate turns the configured products that the
 * product configuration knows into models, and Process takes such a model, runs the purchase and
 * waits for its outcome. On success the reward is stored and shown before the result is returned;
 * a failure is reported to the player and to analytics.
 */
#include "shop/Game.Bank/BankProcessorProduct.h"

#include "foundation/Core.Common/Device.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"
#include "shop/Game.Bank/BankItem.h"
#include "shop/Game.Bank/BankItemModel.h"

namespace Game::Bank {

using namespace Purchasing;

void BankProcessorProduct::Inject(Injector& in) {
    in(_purchaseManager);
    in(_rewardManager);
    in(_windowManager);
    in(_productConfig);
    in(_analytics);
}

BankItemModels BankProcessorProduct::Generate(const BankItems& items) {
    BankItemModels models;
    for (const auto& item : items) {
        // Items of other kinds give null here and are skipped, so each processor can be given the
        // whole list.
        const auto* own = dynamic_cast<const BankItemProduct*>(item.get());
        if (const std::optional<Product> product = own ? _productConfig->GetProduct(own->ProductID) : std::nullopt) {
            models.push_back(std::make_shared<BankItemModelProduct>(item, *product));
        }
    }
    return models;
}

bool BankProcessorProduct::CanProcess(const IBankItemModel& model) const {
    // Matches the concrete class rather than the interface, so another model with a store price is
    // left to a different processor.
    return dynamic_cast<const BankItemModelProduct*>(&model) != nullptr;
}

Task<BankPurchase> BankProcessorProduct::Process(std::shared_ptr<IBankItemModel> model, std::string segment,
                                                 std::string) {
    const auto* own = dynamic_cast<const BankItemModelProduct*>(model.get());
    if (!own) {
        Log::Error("[Bank] Purchase Failure: {} - the item is not sold by this processor", model->ID());
        co_return {};
    }
    // A copy, so the reward granted after the wait is that of the product as it was when the
    // purchase began. The pointer needs no test, since this model returns the address of its own
    // member.
    const Product product = *own->GetProduct();
    const PurchaseStatistic statistic{
        .Category = PurchaseCategory::BANK, .Type = EnumName(model->Type()), .Item = model->ID(), .Segment = segment};
    const PurchaseResult result = co_await _purchaseManager->Purchase(PurchaseCategory::BANK, product, statistic);
    // Ends without an alert or a reward, and the caller gets the default result.
    if (result.Status == PurchaseStatus::Timeout) {
        Log::Warning("[Bank] Purchase Timeout: {}", model->ID());
        co_return {};
    }
    if (result.Status == PurchaseStatus::Failure) {
        co_return {ReportFailure(model->ID(), result.Reason)};
    }
    Log::Info("[Bank] Purchase Success: {}", model->ID());
    // The purchase record is read only here, once timeout and failure have been ruled out.
    const Rewards::RewardModel reward(result.Purchase->Payload, product.Reward, Items::TransactionSource::BANK);
    // Waiting for the screen to close holds back the result, so an AutoClose shop stays open
    // behind the reward until the player is done with it.
    co_await _rewardManager->StoreAndApply(reward, MakePurchaseScreen(reward))->HideCompletion();
    co_return {BankResult::Success, result.Purchase->Payload};
}

BankResult BankProcessorProduct::ReportFailure(const std::string& itemID, StoreFailureReason reason) {
    Log::Warning("[Bank] Purchase Failure: {} - reason: {}", itemID, EnumName(reason));
    _windowManager->Show(Device::IsNetworkReachable() ? MakeFailureAlert(std::make_shared<UI::ErrorAlertIcon>())
                                                      : MakeOfflineAlert());
    _analytics->LogEvent("window_showed", {{"param_str_a", "nointernet"}, {"param_str_c", "bank"}});
    // Only the store's UserCancelled becomes Cancel; other reasons are all merged into Failure.
    return reason == StoreFailureReason::UserCancelled ? BankResult::Cancel : BankResult::Failure;
}

} // namespace Game::Bank
