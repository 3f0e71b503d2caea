#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

struct ActionPriorityGroup {
    void Describe(Fields& field);

    std::string ID;
    /// Its actions are never dropped by the limit.
    bool Limitless = false;
};

/// Where the actions of one priority name wait.
struct ActionPriority {
    void Describe(Fields& field);

    /// The name of a game state, or "GLOBAL" for all.
    std::string Scope = "GLOBAL";
    std::string Group;
    /// Lower runs earlier within the group.
    int Priority = 0;
    std::string Action;
    /// Whether finishing one counts towards the limit.
    bool Countable = false;
};

/// The order of pop-ups, and how many the player is shown in one visit to a state.
class ActionPriorityConfig final : public Asset {
    ENGINE_TYPE(ActionPriorityConfig, Asset)

    static constexpr std::string_view GLOBAL = "GLOBAL";

    void Describe(Fields& field) override;

    /// The first that matches; null if none does.
    const ActionPriority* GetActionPriority(std::string_view scope, std::string_view action) const;
    const ActionPriorityGroup* GetGroup(std::string_view id) const;
    /// The group's place in the order, or -1.
    int GetGroupPriority(std::string_view id) const;
    int GetLimit(bool initial) const { return initial ? _startupLimit : _runtimeLimit; }

private:
    std::vector<ActionPriorityGroup> _groups;
    std::vector<ActionPriority> _priorities;
    int _startupLimit = 3;
    int _runtimeLimit = 3;
};

} // namespace Core
