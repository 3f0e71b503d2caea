#pragma once

#include "interfaces/Game.Interface.Progression/IProgressionConfig.h"

namespace Core::Rewards {
class Reward;
class RewardModel;
} // namespace Core::Rewards

namespace Game::Progression {

/// Analytics parameters that are kept with a deferred result.
using ResultParameters = OrderedMap<std::string, std::string>;

/// Which level is played next, and the counters around it. The groups are usable once the profile has loaded.
class IProgressionManager {
public:
    struct AppliedResult {
        std::shared_ptr<Rewards::Reward> Reward;
        ResultParameters Parameters;
    };

    virtual ~IProgressionManager() = default;

    /// Runs begun on the current level since the last win.
    virtual int CurrentAttempt() const = 0;
    /// From 0: the number of levels won.
    virtual int GlobalLevelID() const = 0;
    /// The global level as it stood when this game state was entered: during a level, the one being played.
    virtual int AnalyticsLevelID() const = 0;
    virtual std::string ActiveGroupID() const = 0;
    virtual int ActiveGroupLoop() const = 0;
    /// The next level within the active group.
    virtual int GroupLevelID() const = 0;
    virtual int WinStreak() const = 0;
    virtual int LoseStreak() const = 0;
    /// The last run was cut short before it was counted.
    virtual bool DeferredLose() const = 0;
    /// What was won and waits for the map; null when nothing does.
    virtual std::shared_ptr<Rewards::Reward> DeferredReward() const = 0;

    virtual std::shared_ptr<ILevelInfo> GetCurrentLevel() const = 0;
    /// The level last won in this run of the game, if any.
    virtual std::shared_ptr<ILevelInfo> GetPreviousLevel() const = 0;
    virtual std::shared_ptr<ILevelInfo> TryGetLevel(std::string_view groupID, int levelID) const = 0;

    /// With `checkGroup`, a win in an infinite group also looks for a finite one that has gained levels.
    virtual void LevelWin(bool checkGroup = true) = 0;
    virtual void LevelStart() = 0;
    virtual void LevelLose() = 0;
    virtual void ResetStats() = 0;
    virtual void Deferred(int attempt, bool lose) = 0;

    virtual void PersistReward(const Rewards::RewardModel& reward) = 0;
    virtual void ClearReward() = 0;

    /// `value` counts levels from 1, and is given back. Unless `silent`, the game goes there.
    virtual int ForceChangeCurrentLevel(int value, bool silent = false) = 0;

    /// Keeps the outcome of a run that was lost on time until the player revives, retries or reaches the map.
    virtual void PersistResult(std::shared_ptr<Rewards::Reward> reward, bool win, ResultParameters extra) = 0;
    /// Counts the kept result as a win or a loss, and removes it. Empty when there is none.
    virtual AppliedResult ApplyResult() = 0;
    virtual void RemoveResult() = 0;

    /// The play price of the current biome.
    virtual int LevelSpend() const = 0;
    virtual void SetLevelSpend(int spend) = 0;
};

} // namespace Game::Progression
