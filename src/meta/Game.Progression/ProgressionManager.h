/*
 * Answers where the player stands in the groups of levels, and takes the wins, losses and jumps
 * that change it. Progress and deferred results are kept in the profile, while the active group,
 * the previous level, the analytics level and the level spend live only in this object. Questions
 * about the current level or group go through the active group, so a profile must have been loaded
 * before they are asked.
 */
#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"

namespace Core {
class GameStateEvent;
} // namespace Core

namespace Game {
class IGameStateGateway;
} // namespace Game

namespace Game::Progression {

class ProgressionManager final : public Object, public IProgressionManager, public ICheatProvider {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    std::vector<CheatList> Cheats() override;

    int CurrentAttempt() const override { return GetProfile().Attempt(); }
    int GlobalLevelID() const override { return GetProfile().LevelGlobalID(); }
    // Before a profile has been loaded the stored value is -1, and the global level stands in for
    // it.
    int AnalyticsLevelID() const override { return _analyticsLevelID >= 0 ? _analyticsLevelID : GlobalLevelID(); }
    std::string ActiveGroupID() const override { return Require(_activeGroup).GroupId(); }
    int ActiveGroupLoop() const override { return ActiveRecord().LoopCount(); }
    int GroupLevelID() const override { return ActiveRecord().LevelId(); }
    int WinStreak() const override { return GetProfile().WinStreak(); }
    int LoseStreak() const override { return GetProfile().LoseStreak(); }
    bool DeferredLose() const override { return GetProfile().DeferredLose(); }
    std::shared_ptr<Rewards::Reward> DeferredReward() const override { return GetProfile().DeferredReward(); }

    std::shared_ptr<ILevelInfo> GetCurrentLevel() const override {
        return Require(_activeGroup).GetLevel(GroupLevelID());
    }
    std::shared_ptr<ILevelInfo> GetPreviousLevel() const override { return _previousLevel; }
    std::shared_ptr<ILevelInfo> TryGetLevel(std::string_view groupID, int levelID) const override;

    void LevelWin(bool checkGroup) override;
    void LevelStart() override;
    void LevelLose() override;
    void ResetStats() override;
    void Deferred(int attempt, bool lose) override;

    void PersistReward(const Rewards::RewardModel& reward) override;
    void ClearReward() override { GetProfile().SetDeferredReward(nullptr); }
    int ForceChangeCurrentLevel(int value, bool silent) override;

    void PersistResult(std::shared_ptr<Rewards::Reward> reward, bool win, ResultParameters extra) override;
    AppliedResult ApplyResult() override;
    void RemoveResult() override { GetProfile().SetDeferredResult(std::nullopt); }

    int LevelSpend() const override { return _levelSpend; }
    void SetLevelSpend(int spend) override { _levelSpend = spend; }

private:
    void OnProfileLoaded();
    void OnGameStateChange(const GameStateEvent& event);

    // Asked for at each call, so no pointer to an earlier profile is kept here.
    ProgressionProfile& GetProfile() const { return *_profileManager->Get<ProgressionProfile>(); }
    /// Made if the profile has none.
    ProgressionGroupRecord& RecordOf(const IGroupInfo& group) const;
    // Although const, it can add a record to the profile by way of RecordOf.
    ProgressionGroupRecord& ActiveRecord() const { return RecordOf(Require(_activeGroup)); }
    bool IsComplete(const IGroupInfo& group) const;
    void SelectAvailableGroup();
    void JumpTo(int level);
    void EndRun(int winStreak, int loseStreak);

    Ref<IGameStateGateway> _gateway;
    Ref<IProfileManager> _profileManager;
    Ref<IProgressionConfig> _config;
    Ref<EventDispatcher> _dispatcher;
    // Null until OnProfileLoaded or a jump has selected a group. It is not stored itself; the
    // profile keeps its id.
    std::shared_ptr<IGroupInfo> _activeGroup;
    // The level of the last win. Null before the first one, and unchanged by a loss.
    std::shared_ptr<ILevelInfo> _previousLevel;
    int _analyticsLevelID = -1;
    // Not part of the profile, so a new manager starts from this default. A forced jump hands it
    // to the gateway.
    int _levelSpend = 1000;
    // Switched by the cheat. When set, a forced level change plays through wins instead of writing
    // the records directly.
    bool _propagateWins = false;
};

} // namespace Game::Progression
