/*
 * Declares the processor for items that are paid for through the platform's store. It keeps no
 * state between purchases beyond its injected services, so what a sale needs travels in the model.
 */
#pragma once

#include "interfaces/Game.Interface.Bank/IBankProcessor.h"
#include "shop/Core.Purchasing/PurchaseManager.h"

namespace Game::Bank {

/// Sells real-money products.
class BankProcessorProduct final : public Object, public IBankProcessor {
public:
    void Inject(Injector& in) override;

    /// An item whose product is unknown is left out.
    BankItemModels Generate(const BankItems& items) override;
    // True only for the models that this class's own Generate makes, and Process depends on the
    // same class.
    bool CanProcess(const IBankItemModel& model) const override;
    Task<BankPurchase> Process(std::shared_ptr<IBankItemModel> model, std::string segment, std::string source) override;

private:
    BankResult ReportFailure(const std::string& itemID, Purchasing::StoreFailureReason reason);

    Ref<Purchasing::PurchaseManager> _purchaseManager;
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<Purchasing::IProductConfig> _productConfig;
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Game::Bank
