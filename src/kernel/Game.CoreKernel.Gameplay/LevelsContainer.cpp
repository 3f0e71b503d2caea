/*
 * Describes the catalogue's fields by key and answers its look-ups: a group by its id, a level by
 * its position in the group.
 */
#include "kernel/Game.CoreKernel.Gameplay/LevelsContainer.h"

#include "kernel/Game.CoreKernel.Tintrove/Config/FigureConfig.h"

namespace Game::CoreKernel::TintroveCore {

void LevelInfo::Describe(Fields& field) {
    field("_levelDataReference", _levelDataReference);
    field("_reward", _reward);
    // This key ends in "ID" while the one in GroupConfig ends in "Id", so the two are not
    // interchangeable.
    field("_groupID", _groupID);
    field("_difficulty", _difficulty);
}

void GroupConfig::Describe(Fields& field) {
    field("_levels", _levels);
    field("_groupId", _groupId);
    field("_infinite", _infinite);
    field("_debugLevel", _debugLevel);
}

std::shared_ptr<Progression::ILevelInfo> GroupConfig::GetLevel(int index) const {
    return AtWrapped(_levels, index);
}

void GroupConfig::Test() const {
    const LevelInfo& level = Require(AtWrapped(_levels, _debugLevel));
    Log::Error("[{}] {}", level.GroupID(), level.LevelDataReference().Guid());
}

std::vector<std::shared_ptr<Progression::IGroupInfo>> LevelsContainer::GetGroups() const {
    // The braces still select the iterator-range constructor; each pointer is converted to the
    // interface and shares ownership with _groups.
    return {_groups.begin(), _groups.end()};
}

std::shared_ptr<Progression::IGroupInfo> LevelsContainer::TryGetGroup(std::string_view groupID) const {
    // The first match wins when ids repeat, and a null entry met before it trips Require.
    const auto found =
        std::ranges::find_if(_groups, [&](const auto& group) { return Require(group).GroupId() == groupID; });
    return found == _groups.end() ? nullptr : *found;
}

} // namespace Game::CoreKernel::TintroveCore
