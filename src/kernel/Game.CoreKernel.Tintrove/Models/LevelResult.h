#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

/// What a run has earned, by how much of the level is cleared and by the price that was paid to play.
struct LevelResult {
    static LevelResult Calculate(const LevelModel& level, int spend);

    int Total() const { return WrappingAdd(WrappingAdd(MainReward, FullBonus), FailBonus); }

    // In soft currency.
    int MainReward = 0;
    /// For clearing every layer without an explosion.
    int FullBonus = 0;
    /// A consolation otherwise.
    int FailBonus = 0;

    /// In meta currency.
    int Star = 0;
    /// The last layer began with a safe.
    bool WasRare = false;
    /// And the clear was full, which opens it.
    bool GotRare = false;
};

} // namespace Game::CoreKernel::TintroveCore
