/*
 * Ties each field of the mapping settings to its key in the stored asset, so a key changed here no
 * longer matches data saved under the old one.
 */
#include "liveops/Game.Bank.Balancy/BalancyBankSettings.h"

namespace Game::Bank {

void BalancyItemPair::Describe(Fields& field) {
    field("_balancyId", BalancyID);
    field("_itemReference", Item);
}

void BalancyInGameItemViewPair::Describe(Fields& field) {
    field("_balancyId", BalancyID);
    field("_iconReference", Icon);
    field("_viewReference", View);
}

void BalancyBankSettings::Describe(Fields& field) {
    field("_itemMapping", ItemMapping);
    field("_inGameItemViewMapping", ViewMapping);
}

} // namespace Game::Bank
