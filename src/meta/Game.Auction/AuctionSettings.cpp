/*
 * Binds the serialized names of the auction's settings to the members that hold them. Each type
 * names only its own members, so a new setting must be added to the Describe of the type that
 * declares it.
 */
#include "meta/Game.Auction/AuctionSettings.h"

namespace Game::Auction {

void AppraiserResult::Describe(Fields& field) {
    field("_result", Result);
    field("_fraction", Fraction);
    // The weight is private and has no setter: it stays 0 until it is filled through this binding,
    // and other code reads it through Weight().
    field("_weight", _weight);
}

void AuctionAnalyticsSettings::Describe(Fields& field) {
    field("_unlockTradeItem", UnlockTradeItem);
    field("_speedupTradeItem", SpeedupTradeItem);
    field("_bidTradeItem", BidTradeItem);
    field("_applyAppraiser", ApplyAppraiser);
    field("_spendAppraiser", SpendAppraiser);
    field("_buyAppraiser", BuyAppraiser);
    field("_buyAppraiserSource", BuyAppraiserSource);
    field("_claim", Claim);
}

void AuctionSettings::Describe(Fields& field) {
    field("_startRequirements", StartRequirements).Polymorphic();
    field("_levelToUnlock", LevelToUnlock);
    field("_startOpenSlots", StartOpenSlots);
    field("_analyticsSettings", Analytics);
    field("_unlockSlotPrice", UnlockSlotPrice);
    // Added to the clock when a sale starts, and the divisor of the speed-up price, which is 0
    // when this is 0 or less.
    field("_tradeTime", TradeTime);
    field("_speedupTradePrice", SpeedupTradePrice);
    field("_finalRewardCoefficient", FinalRewardCoefficient);
    field("_finalRewardCurrency", FinalRewardCurrency);
    field("_appraiserItemPrice", AppraiserItemPrice);
    field("_appraisersAmountForPrice", AppraisersAmountForPrice);
    field("_appraiserItem", AppraiserItem);
    field("_appraiserPurchaseSuccessSfx", AppraiserPurchaseSuccessSfx);
    field("_appraiserPurchaseFailSfx", AppraiserPurchaseFailSfx);
    field("_appraiserProbabilities", AppraiserProbabilities);
    field("_notifications", Notifications);
}

} // namespace Game::Auction
