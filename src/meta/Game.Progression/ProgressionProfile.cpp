/*
 * Describes the stored fields of the progression records and looks after the list of groups, in
 * which a record is found by its group id. Changes to the list mark the profile dirty here, as
 * they do not go through Set.
 */
#include "meta/Game.Progression/ProgressionProfile.h"

namespace Game::Progression {

void ProgressionGroupRecord::Describe(Fields& field) {
    field("GroupId", _groupId);
    field("LevelId", _levelId);
    field("LoopCount", _loopCount);
    field("TotalLevels", _totalLevels);
}

void DeferredResultRecord::Describe(Fields& field) {
    field("Reward", Reward);
    field("Win", Win);
    field("_parameters", Parameters).Replace();
}

void ProgressionProfile::Describe(Fields& field) {
    field("Attempt", _attempt);
    field("LevelGlobalID", _levelGlobalID);
    field("LoseStreak", _loseStreak);
    field("DeferredLose", _deferredLose);
    field("WinStreak", _winStreak);
    field("CurrentGroupID", _currentGroupID);
    field("Groups", _groups).Polymorphic();
    field("DeferredReward", _deferredReward);
    field("DeferredResult", _deferredResult);
    field("LevelStarted", _levelStarted);
}

Properties ProgressionProfile::Parameters() const {
    // Given out counting from 1: global level 0 is reported as 1.
    return {{"level", WrappingAdd(_levelGlobalID, 1)}, {"core_group", _currentGroupID}};
}

std::shared_ptr<ProgressionGroupRecord> ProgressionProfile::GetGroup(std::string_view groupId) const {
    const auto found = std::ranges::find(_groups, groupId, &ProgressionGroupRecord::GroupId);
    return found == _groups.end() ? nullptr : *found;
}

// Does not look for a record with the same id; with two of them GetGroup would return the first.
void ProgressionProfile::AddGroup(std::shared_ptr<ProgressionGroupRecord> group) {
    _groups.push_back(std::move(group));
    SetDirty();
}

void ProgressionProfile::RemoveGroup(std::string_view groupId) {
    // For an unknown id GetGroup gives null, which equals none of the records, so nothing is
    // erased or marked dirty.
    if (std::erase(_groups, GetGroup(groupId)) > 0) {
        SetDirty();
    }
}

} // namespace Game::Progression
