#pragma once

#include "app/Core.ActionQueue/QueueAction.h"

namespace Core {

/// Keeps pop-ups from overlapping. `priority` names an entry of "settings/app/ActionPriorityConfig". An action that is
/// refused, during a change of state or for an unknown priority, is terminated.
class IActionQueue {
public:
    virtual ~IActionQueue() = default;

    /// It waits its turn.
    virtual void Enqueue(std::string_view priority, std::shared_ptr<QueueAction> action) = 0;
    /// While an action runs, this one starts at once beside it; otherwise it waits its turn.
    virtual void Execute(std::string_view priority, std::shared_ptr<QueueAction> action) = 0;
};

} // namespace Core
