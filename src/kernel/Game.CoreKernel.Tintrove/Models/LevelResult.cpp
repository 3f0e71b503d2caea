/*
 * Turns the state of a level and the price paid into rewards, with one branch for a full clear and
 * one for anything less.
 */
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelResult.h"

namespace Game::CoreKernel::TintroveCore {

LevelResult LevelResult::Calculate(const LevelModel& level, int spend) {
    const GameplayConfig& config = level.Config();
    const bool fullClear = std::ranges::all_of(
        level.Layers(), [](const auto& layer) { return layer->HasOnlySafes() && layer->VanishedBlocks() == 0; });
    const int baseReward = RoundToInt(config.FinalRewardSpendMultiplier() * float(spend));

    LevelResult result;
    if (fullClear) {
        result.MainReward = baseReward;
        result.FullBonus = RoundToInt(config.FullClearMultiplier() * float(spend));
    } else {
        const LevelProgress progress = level.CalculateProgress();
        // Blocks lost to explosions are not in RealCurrent, so they lower the consolation. With 4
        // of 8 left, a spend of 100 and a multiplier of 0.5, it is 25.
        const float shareLeft = float(progress.RealCurrent) / float(progress.Total);
        result.MainReward = RoundToInt(progress.Value * float(baseReward));
        result.FailBonus = RoundToInt(config.FailMultiplier() * (shareLeft * float(spend)));
    }
    // Total sums the rewards set above, so this has to follow them. The base star needs a run that
    // earns more than it cost.
    result.Star = (spend < result.Total() ? config.BaseStarReward() : 0) + (fullClear ? config.BonusStarReward() : 0);

    // The record still lists a safe that has since left the layer.
    const LayerModel& lastLayer = *At(level.Layers(), std::ssize(level.Layers()) - 1);
    result.WasRare =
        std::ranges::any_of(lastLayer.GetLayerData().Blocks, [](const auto& block) { return Is<SafeData>(*block); });
    result.GotRare = fullClear && result.WasRare;
    return result;
}

} // namespace Game::CoreKernel::TintroveCore
