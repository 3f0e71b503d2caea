/*
 * Holds what is stored of the player's progression: one profile with the counters, streaks and
 * deferred outcomes, and in it one record for each group of levels. The records are plain state;
 * the rules for moving from level to level are in ProgressionManager, which writes through the
 * setters. The setters pass through Set, while the list of groups has its own methods.
 */
#pragma once

#include "economy/Core.Rewards/Reward.h"
#include "interfaces/Core.Interface.Profile/IProfileParameterProvider.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"

namespace Game::Progression {

/// How far the player has come in one group of levels.
class ProgressionGroupRecord final : public ProfileRecord {
    ENGINE_TYPE(ProgressionGroupRecord, ProfileRecord)

    explicit ProgressionGroupRecord(std::string groupId = {}) : _groupId(std::move(groupId)) {}

    void Describe(Fields& field) override;

    const std::string& GroupId() const { return _groupId; }
    /// The next level, from 0.
    int LevelId() const { return _levelId; }
    /// How often an infinite group has started over.
    int LoopCount() const { return _loopCount; }
    /// As last seen in the catalogue.
    int TotalLevels() const { return _totalLevels; }

    void UpdateLevelID(int value) { Set(_levelId, value); }
    void SetLoopCount(int value) { Set(_loopCount, value); }
    void SetTotalLevels(int value) { Set(_totalLevels, value); }

private:
    std::string _groupId;
    // In a finite group it rises to the number of levels and stays there. In an infinite one it
    // wraps to 0 if the group has levels.
    int _levelId = 0;
    int _loopCount = 0;
    // Refreshed at each load of the profile. Whether a group is complete is judged by the config,
    // not by this copy.
    int _totalLevels = 0;
};

/// The outcome of a run that was lost on time and has not been counted yet.
struct DeferredResultRecord {
    void Describe(Fields& field);
    // Rewards are compared as pointers, so two results with equal but separate rewards differ.
    bool operator==(const DeferredResultRecord&) const = default;

    std::shared_ptr<Rewards::Reward> Reward;
    bool Win = false;
    ResultParameters Parameters;
};

// The progress over all groups, which also supplies the level and the group as profile parameters.
class ProgressionProfile final : public ProfileRecord, public IProfileParameterProvider {
    ENGINE_TYPE(ProgressionProfile, ProfileRecord)

    using GroupList = std::vector<std::shared_ptr<ProgressionGroupRecord>>;

    void Describe(Fields& field) override;
    Properties Parameters() const override;

    // Starts since the last win, counting the present run.
    int Attempt() const { return _attempt; }
    // Goes up by one with each win, whichever group is active; only a forced jump sets it
    // otherwise.
    int LevelGlobalID() const { return _levelGlobalID; }
    int LoseStreak() const { return _loseStreak; }
    int WinStreak() const { return _winStreak; }
    // Set on load if a run was left open, and cleared by the next LevelStart.
    bool DeferredLose() const { return _deferredLose; }
    /// A run has begun, and has not been counted as won or lost.
    bool LevelStarted() const { return _levelStarted; }
    // Empty until a group has been selected for the first time.
    const std::optional<std::string>& CurrentGroupID() const { return _currentGroupID; }
    const std::shared_ptr<Rewards::Reward>& DeferredReward() const { return _deferredReward; }
    const std::optional<DeferredResultRecord>& DeferredResult() const { return _deferredResult; }

    void SetAttempt(int value) { Set(_attempt, value); }
    void SetLevelGlobalID(int value) { Set(_levelGlobalID, value); }
    void SetLoseStreak(int value) { Set(_loseStreak, value); }
    void SetWinStreak(int value) { Set(_winStreak, value); }
    void SetDeferredLose(bool value) { Set(_deferredLose, value); }
    void SetLevelStarted(bool value) { Set(_levelStarted, value); }
    void SetCurrentGroupID(std::string value) { Set(_currentGroupID, std::move(value)); }
    void SetDeferredReward(std::shared_ptr<Rewards::Reward> value) { Set(_deferredReward, std::move(value)); }
    void SetDeferredResult(std::optional<DeferredResultRecord> value) { Set(_deferredResult, std::move(value)); }

    const GroupList& Groups() const { return _groups; }
    /// Null when there is none.
    std::shared_ptr<ProgressionGroupRecord> GetGroup(std::string_view groupId) const;
    void AddGroup(std::shared_ptr<ProgressionGroupRecord> group);
    void RemoveGroup(std::string_view groupId);

private:
    int _attempt = 0;
    int _levelGlobalID = 0;
    int _loseStreak = 0;
    bool _deferredLose = false;
    int _winStreak = 0;
    std::optional<std::string> _currentGroupID;
    // In the order in which they were added, which need not be the order of the config.
    GroupList _groups;
    // Gathers entries over several calls of PersistReward, until ClearReward sets it to null.
    std::shared_ptr<Rewards::Reward> _deferredReward;
    // Waits for ApplyResult, which counts it as a win or a loss and then empties it, so it is not
    // counted twice.
    std::optional<DeferredResultRecord> _deferredResult;
    bool _levelStarted = false;
};

} // namespace Game::Progression
