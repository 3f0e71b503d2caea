#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "economy/Core.Items/Pack.h"
#include "foundation/Core.Common/WeightedRandomization.h"
#include "interfaces/Core.Interface.Audio/AudioReference.h"
#include "interfaces/Core.Interface.Notifications/Notification.h"

namespace Game::Auction {

BOOST_DEFINE_ENUM_CLASS(AppraiserResultType, Rarity, Medium, Fake)

/// One verdict that the appraiser may come to.
class AppraiserResult final : public Object, public IWeighted {
    ENGINE_TYPE(AppraiserResult, Object)

    void Describe(Fields& field) override;
    int Weight() const override { return _weight; }

    AppraiserResultType Result = AppraiserResultType::Rarity;
    /// It pays so many times the find's worth.
    float Fraction = 0;

private:
    int _weight = 0;
};

/// The sources under which the auction's transactions and shop requests are reported.
struct AuctionAnalyticsSettings {
    void Describe(Fields& field);

    std::string UnlockTradeItem = "slot_auction";
    std::string SpeedupTradeItem = "boost_auction";
    /// The find that goes on sale, and the appraiser's payment.
    std::string BidTradeItem = "auction";
    /// The find that is appraised.
    std::string ApplyAppraiser = "appraiser";
    std::string SpendAppraiser = "auction";
    /// The bundle's price, and then its appraisers.
    std::string BuyAppraiser = "appraiser";
    std::string BuyAppraiserSource = "auction";
    std::string Claim = "auction";
};

using Price = std::shared_ptr<const Items::ConsumablePack>;

class AuctionSettings final : public Asset {
    ENGINE_TYPE(AuctionSettings, Asset)

    void Describe(Fields& field) override;

    /// Null when there is none.
    const Notifications::NotificationData* GetNotification(std::string_view id) const {
        return FindNotification(Notifications, id);
    }

    /// The auction is open while all of them hold.
    RequirementList StartRequirements;
    /// What the closed auction's hint counts down to; it opens nothing itself.
    int LevelToUnlock = 0;
    int StartOpenSlots = 0;
    AuctionAnalyticsSettings Analytics;
    Price UnlockSlotPrice;
    /// Seconds that a sale takes.
    std::int64_t TradeTime = 0;
    /// For a whole sale; what is left of one costs in proportion.
    Price SpeedupTradePrice;
    /// A sale pays so many times the find's worth.
    float FinalRewardCoefficient = 0;
    Items::ItemReference FinalRewardCurrency;
    /// Of a bundle of so many appraisers.
    Price AppraiserItemPrice;
    int AppraisersAmountForPrice = 0;
    Items::ItemReference AppraiserItem;
    Audio::AudioReference AppraiserPurchaseSuccessSfx;
    Audio::AudioReference AppraiserPurchaseFailSfx;
    /// At least one.
    std::vector<std::shared_ptr<AppraiserResult>> AppraiserProbabilities;
    std::vector<Core::Notifications::NotificationData> Notifications;
};

} // namespace Game::Auction
