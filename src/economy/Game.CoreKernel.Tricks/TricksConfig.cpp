/*
 * Ties the booster catalogue and its entries to their stored field names, and finds an entry by
 * its item.
 */
#include "economy/Game.CoreKernel.Tricks/TricksConfig.h"

namespace Game::Tricks {

void TrickConfig::Describe(Fields& field) {
    field("_item", Item);
    field("_price", Price);
    field("_intParams", IntParams);
    field("_cannotApplyMessageHintId", CannotApplyMessageHintId);
    field("_cannotApplyMessageKey", CannotApplyMessageKey);
    field("_hintTemplate", HintTemplate);
    field("_analyticsName", AnalyticsName);
    field("_funnelName", FunnelName);
    field("_windowHeaderKey", WindowHeaderKey);
    field("_windowIconTemplate", WindowIconTemplate);
    field("_windowDescriptionKey", WindowDescriptionKey);
    field("_rewardForCoins", RewardForCoins);
    field("_rewardForAds", RewardForAds);
    field("_adPlacementId", AdPlacementId);
    field("_windowUnlockTopHeaderKey", WindowUnlockTopHeaderKey);
    field("_windowUnlockDescriptionKey", WindowUnlockDescriptionKey);
    field("_unlockReward", UnlockReward);
    field("_tutorialStepName", TutorialStepName);
}

void TricksConfig::Describe(Fields& field) {
    field("_fastBuyBooster", FastBuyBooster);
    field("_lockedHintMessageKey", LockedHintMessageKey);
    // The stored name differs from the member's. Data is matched by the quoted string, so the
    // member can be renamed freely but the string cannot.
    field("_helpers", Tricks);
}

TrickConfigPtr TricksConfig::Get(const Items::ItemReference& item) const {
    // The projection reads Item through each pointer, so the list must hold no null entries. If
    // two entries share an item, the first wins. The result shares ownership with the catalogue.
    const auto found = std::ranges::find(Tricks, item, &TrickConfig::Item);
    return found == Tricks.end() ? nullptr : *found;
}

} // namespace Game::Tricks
