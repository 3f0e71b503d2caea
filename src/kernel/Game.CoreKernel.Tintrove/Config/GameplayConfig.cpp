/*
 * Binds each gameplay setting to the name a `Fields` visitor sees. The strings are separate from
 * the member names, so renaming a member must leave its string as it is.
 */
#include "kernel/Game.CoreKernel.Tintrove/Config/GameplayConfig.h"

namespace Game::CoreKernel::TintroveCore {

void GameplayConfig::Describe(Fields& field) {
    field("_figures", _figures);
    field("_trickInfos", _trickInfos);
    field("_extraTime", _extraTime);
    field("_extraTimeCost", _extraTimeCost);
    field("_baseStarReward", _baseStarReward);
    field("_bonusStarReward", _bonusStarReward);
    field("_finalRewardSpendMultiplier", _finalRewardSpendMultiplier);
    field("_fullClearMultiplier", _fullClearMultiplier);
    field("_failMultiplier", _failMultiplier);
    field("_blockValueCurve", _blockValueCurve);
}

} // namespace Game::CoreKernel::TintroveCore
