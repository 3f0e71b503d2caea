/*
 * Sells a shop item for a watched advert. Generate offers the item, CanProcess recognizes it
 * again, and Process plays the advert and grants the reward only on success.
 */
#include "adverts/Game.Advert.Bank/BankPlacement.h"

#include "adverts/Core.Advert/AdvertReward.h"

namespace Game::Bank {

using Advert::AdvertResult;

void BankPlacementConfig::Describe(Fields& field) {
    field("Title", Title);
    field("Icon", Icon);
    field("View", View);
    field("Reward", Reward);
    Super::Describe(field);
}

const TypeInfo& BankPlacementConfig::PlacementType() const {
    return TypeOf<BankPlacement>();
}

void BankPlacement::Inject(Injector& in) {
    Super::Inject(in);
    in(_bankManager);
    in(_rewardManager);
}

BankItemModels BankPlacement::Generate(const BankItems&) {
    return {std::make_shared<BankItemModelAdvert>(Share(this))};
}

bool BankPlacement::CanProcess(const IBankItemModel& model) const {
    // Every placement of this class makes the same model type, so the ID must match too.
    return dynamic_cast<const BankItemModelAdvert*>(&model) && model.ID() == ID();
}

Task<BankPurchase> BankPlacement::Process(std::shared_ptr<IBankItemModel> model, std::string, std::string) {
    // No advert plays for what another placement or processor sells.
    if (!CanProcess(*model)) {
        Log::Error("[Bank] Purchase Failure: {} - the item is not sold by this processor", model->ID());
        co_return {};
    }
    // A token may pay instead of an advert; that also returns Success and earns the same reward.
    const AdvertResult result = co_await Watch();
    Log::Info("[Bank] Advert {}: {}", EnumName(result), model->ID());
    if (result != AdvertResult::Success) {
        // Closing the advert early is a cancelled purchase, not a failed one.
        co_return BankPurchase{result == AdvertResult::Dismiss ? BankResult::Cancel : BankResult::Failure};
    }

    // One payload marks both the reward and the returned purchase, so the two can be matched.
    const std::string payload = PayloadGenerator::Generate();
    const Rewards::RewardModel reward(payload, Config().Reward, Items::TransactionSource::BANK);
    // The purchase is reported as a success only once the hide completion has been awaited.
    co_await Advert::GrantBehindScreen(*_rewardManager, reward)->HideCompletion();
    co_return BankPurchase{BankResult::Success, payload};
}

} // namespace Game::Bank
