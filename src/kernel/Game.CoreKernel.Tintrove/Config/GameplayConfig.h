#pragma once

#include "economy/Game.Interface.Tricks/TrickInfo.h"
#include "engine/tween/Curve.h"
#include "kernel/Game.CoreKernel.Tintrove/Config/FigureConfig.h"

namespace Game::CoreKernel::TintroveCore {

/// The puzzle's figures, boosters and prices.
class GameplayConfig final : public Asset {
    ENGINE_TYPE(GameplayConfig, Asset)

    static constexpr std::string_view DefaultAddress = "settings/gameplay/GameplayConfig";

    void Describe(Fields& field) override;

    const std::vector<FigureConfig>& FigureConfigs() const { return Require(_figures).FigureConfigs; }
    /// The index wraps; a negative remainder throws.
    const FigureConfig& GetFigure(int index) const { return AtWrapped(FigureConfigs(), index); }

    /// The one that freezes the clock comes first.
    const std::vector<Tricks::TrickInfo>& TrickInfos() const { return _trickInfos; }

    /// The seconds on the clock after a revive, and its price in hard currency.
    int ExtraTime() const { return _extraTime; }
    int ExtraTimeCost() const { return _extraTimeCost; }
    /// Stars for a run that earned more than it cost, and those added for a full clear.
    int BaseStarReward() const { return _baseStarReward; }
    int BonusStarReward() const { return _bonusStarReward; }

    // Shares of the play price.
    float FinalRewardSpendMultiplier() const { return _finalRewardSpendMultiplier; }
    float FullClearMultiplier() const { return _fullClearMultiplier; }
    float FailMultiplier() const { return _failMultiplier; }

    /// From the share of blocks cleared to the share of the reward earned.
    const Curve& BlockValueCurve() const { return _blockValueCurve; }

private:
    std::shared_ptr<FigureSet> _figures;
    std::vector<Tricks::TrickInfo> _trickInfos;
    int _extraTime = 0;
    int _extraTimeCost = 0;
    int _baseStarReward = 0;
    int _bonusStarReward = 0;
    float _finalRewardSpendMultiplier = 1.3f;
    float _fullClearMultiplier = 0.3f;
    float _failMultiplier = 0.1f;
    Curve _blockValueCurve;
};

} // namespace Game::CoreKernel::TintroveCore
