/*
 * Moves the player through the groups of levels and writes each step to the profile. Loading a
 * profile selects the active group, which nearly all else here depends on. LevelStart opens a run;
 * LevelWin, LevelLose and ResetStats close it through EndRun, which publishes the new streaks. The
 * global level runs on across the groups, while each group's record keeps its own place.
 */
#include "meta/Game.Progression/ProgressionManager.h"

#include "app/Core.Cheats/CheatItems.h"
#include "economy/Core.Rewards/RewardModel.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.Progression/ProgressionEvents.h"

namespace Game::Progression {

void ProgressionManager::Inject(Injector& in) {
    in(_gateway);
    in(_profileManager);
    in(_config);
    in(_dispatcher);
}

void ProgressionManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &ProgressionManager::OnProfileLoaded);
    // The active group is not stored state, but follows from it: another profile may be in another group.
    on(ApplicationEventSignal::RESTART, &ProgressionManager::OnProfileLoaded);
    on(GameStateEvent::CHANGE, &ProgressionManager::OnGameStateChange);
}

std::vector<CheatList> ProgressionManager::Cheats() {
    using namespace Core::Cheats;
    // The cheat shows levels from 1: global level 4 reads as 5, and ForceChangeCurrentLevel takes
    // the one off again.
    const auto jump = [this](int level) { return ForceChangeCurrentLevel(level, false); };
    const auto lose = [this] {
        LevelLose();
        _gateway->EnterMeta().Forget();
        return CheatAction::Hide;
    };
    return {
        {"Progression",
         {Make<Text>("LevelGlobalID"),
          Make<Checkbox>("Propagate Wins", _propagateWins, [this](bool on) { return _propagateWins = on; }),
          Make<IncrementInt>(WrappingAdd(GlobalLevelID(), 1), jump, std::vector{1, 5}), Make<Button>("Lose", lose)}}};
}

std::shared_ptr<ILevelInfo> ProgressionManager::TryGetLevel(std::string_view groupID, int levelID) const {
    const auto group = _config->TryGetGroup(groupID);
    return group ? group->TryGetLevel(levelID) : nullptr;
}

void ProgressionManager::LevelWin(bool checkGroup) {
    // Read before the record moves on, since afterwards the current level is already the next one.
    _previousLevel = GetCurrentLevel();
    ProgressionProfile& profile = GetProfile();
    profile.SetAttempt(0);
    profile.SetLevelGlobalID(WrappingAdd(profile.LevelGlobalID(), 1));

    ProgressionGroupRecord& record = ActiveRecord();
    const int total = _activeGroup->TotalLevels();
    int next = WrappingAdd(record.LevelId(), 1);
    // In an infinite group of 10, winning level 9 gives 10, which counts a loop and becomes 0. The
    // test of the total avoids a division by zero. A finite group is left to reach its total,
    // because IsComplete looks for that.
    if (_activeGroup->Infinite() && next >= total) {
        record.SetLoopCount(WrappingAdd(record.LoopCount(), 1));
        next = total > 0 ? next % total : next;
    }
    record.UpdateLevelID(next);
    // A finished finite group is left in any case. `checkGroup` matters only to an infinite one:
    // it lets a finite group with levels left take over again.
    if (IsComplete(*_activeGroup) || (_activeGroup->Infinite() && checkGroup)) {
        SelectAvailableGroup();
    }
    EndRun(WrappingAdd(WinStreak(), 1), 0);
}

void ProgressionManager::LevelStart() {
    GetProfile().SetDeferredLose(false);
    GetProfile().SetLevelStarted(true);
    // Only a win sets the attempt back to 0, so the start after two losses on a level is attempt
    // 3.
    GetProfile().SetAttempt(WrappingAdd(CurrentAttempt(), 1));
}

// Neither the level nor the attempt changes, so the same level comes up again.
void ProgressionManager::LevelLose() {
    EndRun(0, WrappingAdd(LoseStreak(), 1));
}

void ProgressionManager::ResetStats() {
    EndRun(0, 0);
}

void ProgressionManager::Deferred(int attempt, bool lose) {
    GetProfile().SetLoseStreak(attempt);
    GetProfile().SetDeferredLose(lose);
}

void ProgressionManager::PersistReward(const Rewards::RewardModel& reward) {
    Rewards::Reward::EntryList entries = DeferredReward() ? DeferredReward()->Entries() : Rewards::Reward::EntryList();
    for (const auto& won : reward.Rewards) {
        // The test sees the list as it grows, so repeats within one reward are dropped as well:
        // with A held, winning A, B and B leaves A and B.
        std::ranges::copy_if(won->Entries(), std::back_inserter(entries),
                             [&](const auto& entry) { return std::ranges::count(entries, entry) == 0; });
    }
    GetProfile().SetDeferredReward(std::make_shared<Rewards::Reward>(std::move(entries)));
}

int ProgressionManager::ForceChangeCurrentLevel(int value, bool silent) {
    // Turns a number from 1 into a level from 0: 5 becomes 4, and anything below 1 becomes 0.
    // Clamping first keeps the subtraction from overflowing.
    const int target = std::max(value, 1) - 1;
    if (_propagateWins) {
        // Each pass is a full win, with its own event and a longer streak. It only goes forward: a
        // target at or below the present level changes nothing.
        while (GlobalLevelID() < target) {
            LevelWin(true);
        }
    } else {
        JumpTo(target);
    }
    if (!silent) {
        (_propagateWins ? _gateway->EnterMeta()
                        : _gateway->EnterCore(GroupLevelID(), ActiveGroupID(), _levelSpend, "admin"))
            .Forget();
    }
    // The number as it was given, not the clamped one.
    return value;
}

void ProgressionManager::PersistResult(std::shared_ptr<Rewards::Reward> reward, bool win, ResultParameters extra) {
    GetProfile().SetDeferredResult(DeferredResultRecord{std::move(reward), win, std::move(extra)});
}

IProgressionManager::AppliedResult ProgressionManager::ApplyResult() {
    // A copy, because RemoveResult empties the profile's own before the reward and the parameters
    // are returned.
    const auto result = GetProfile().DeferredResult();
    if (!result) {
        return {};
    }
    result->Win ? LevelWin(true) : LevelLose();
    RemoveResult();
    return {result->Reward, result->Parameters};
}

void ProgressionManager::OnProfileLoaded() {
    ProgressionProfile& profile = GetProfile();
    // A run that is still marked as started never reached EndRun. It is only noted here; the
    // streaks stay as they are.
    if (profile.LevelStarted()) {
        profile.SetDeferredLose(true);
    }
    _analyticsLevelID = profile.LevelGlobalID();
    for (const auto& group : _config->GetGroups()) {
        // RecordOf adds what is missing, so after this loop each configured group has a record.
        RecordOf(*group).SetTotalLevels(group->TotalLevels());
    }
    _activeGroup = _config->TryGetGroup(profile.CurrentGroupID().value_or(""));
    if (!_activeGroup || IsComplete(*_activeGroup)) {
        SelectAvailableGroup();
    }
}

void ProgressionManager::OnGameStateChange(const GameStateEvent& event) {
    // A win raises the global level at once, but the analytics level follows only here, so until
    // the state changes it still names the level that was played.
    if (event.PrevState) {
        _analyticsLevelID = GlobalLevelID();
    }
}

ProgressionGroupRecord& ProgressionManager::RecordOf(const IGroupInfo& group) const {
    if (!GetProfile().GetGroup(group.GroupId())) {
        GetProfile().AddGroup(std::make_shared<ProgressionGroupRecord>(group.GroupId()));
    }
    // Looked up again after adding. The records are held by shared pointer, so the reference stays
    // valid when the list grows.
    return *GetProfile().GetGroup(group.GroupId());
}

bool ProgressionManager::IsComplete(const IGroupInfo& group) const {
    // Levels count from 0, so in a group of 10 a level of 10 means that all are won.
    return !group.Infinite() && RecordOf(group).LevelId() >= group.TotalLevels();
}

void ProgressionManager::SelectAvailableGroup() {
    const auto groups = _config->GetGroups();
    // Finite groups with levels left go first, in the order of the config. Only then does the
    // first infinite one get its turn.
    auto found =
        std::ranges::find_if(groups, [this](const auto& group) { return !group->Infinite() && !IsComplete(*group); });
    if (found == groups.end()) {
        found = std::ranges::find_if(groups, &IGroupInfo::Infinite);
    }
    // With everything played and nothing that repeats, the last group goes on: its levels wrap around.
    _activeGroup = found == groups.end() ? At(groups, std::ssize(groups) - 1) : *found;
    GetProfile().SetCurrentGroupID(_activeGroup->GroupId());
}

// Spreads a global level over the groups in order. With finite groups of 10 and 20 and an infinite
// one of 7, level 45 gives 10, 20 and 15 % 7 = 1; level 12 gives 10, 2 and 0. Loop counts are not
// touched.
void ProgressionManager::JumpTo(int level) {
    GetProfile().SetLevelGlobalID(level);
    int remaining = level;
    for (const auto& group : _config->GetGroups()) {
        const int total = group->TotalLevels();
        if (group->Infinite()) {
            RecordOf(*group).UpdateLevelID(total > 0 ? remaining % total : remaining);
        } else {
            RecordOf(*group).UpdateLevelID(std::min(total, remaining));
            remaining = std::max(remaining - total, 0);
        }
    }
    // Comes last, because it judges the groups by the records that were just set.
    SelectAvailableGroup();
}

void ProgressionManager::EndRun(int winStreak, int loseStreak) {
    ProgressionProfile& profile = GetProfile();
    profile.SetLevelStarted(false);
    profile.SetWinStreak(winStreak);
    profile.SetLoseStreak(loseStreak);
    // Sent after the profile has been changed, so a listener that reads it back finds the same
    // values as in the event.
    _dispatcher->Dispatch(ProgressionEvent(ProgressionEvent::PUBLISH, profile.LevelGlobalID(), winStreak, loseStreak));
}

} // namespace Game::Progression
