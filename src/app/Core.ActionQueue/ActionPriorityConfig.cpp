/*
 * Describes the fields of the pop-up order and looks entries up in it by linear search. The order
 * of both lists matters: an action's entry names its group, and the group's index is its place in
 * the queue.
 */
#include "app/Core.ActionQueue/ActionPriorityConfig.h"

namespace Core {

void ActionPriorityGroup::Describe(Fields& field) {
    field("_id", ID);
    field("_limitless", Limitless);
}

void ActionPriority::Describe(Fields& field) {
    field("_scope", Scope);
    field("_group", Group);
    field("_priority", Priority);
    field("_action", Action);
    field("_countable", Countable);
}

void ActionPriorityConfig::Describe(Fields& field) {
    field("_groups", _groups);
    field("_priorities", _priorities);
    field("_startupLimit", _startupLimit);
    field("_runtimeLimit", _runtimeLimit);
}

const ActionPriority* ActionPriorityConfig::GetActionPriority(std::string_view scope, std::string_view action) const {
    const auto found = std::ranges::find_if(_priorities, [&](const ActionPriority& entry) {
        // List order decides, not how specific the scope is: a GLOBAL entry that stands before one
        // for the current state wins.
        return (entry.Scope == GLOBAL || entry.Scope == scope) && entry.Action == action;
    });
    return found == _priorities.end() ? nullptr : &*found;
}

const ActionPriorityGroup* ActionPriorityConfig::GetGroup(std::string_view id) const {
    const int index = GetGroupPriority(id);
    return index < 0 ? nullptr : &_groups[index];
}

int ActionPriorityConfig::GetGroupPriority(std::string_view id) const {
    const auto found = std::ranges::find(_groups, id, &ActionPriorityGroup::ID);
    // The third group gives 2, and lower places are served first.
    return found == _groups.end() ? -1 : int(found - _groups.begin());
}

} // namespace Core
