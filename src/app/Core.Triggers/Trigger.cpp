/*
 * Keeps the actions bound to a trigger, grouped by target, and hands them one by one to the
 * virtual Execute, which runs or queues them.
 */
#include "app/Core.Triggers/Trigger.h"

namespace Core {

void Trigger::Bind(Ref<Object> target, std::function<void()> action) {
    _actions[target].push_back(std::move(action));
}

void Trigger::Fire() {
    // Copied first, because an action may bind or unbind on this same trigger and so change the
    // map during the loop.
    Actions all;
    for (const auto& [target, actions] : _actions) {
        all.insert(all.end(), actions.begin(), actions.end());
    }
    ExecuteAll(std::move(all));
}

void Trigger::FireFor(const Ref<Object>& target) {
    if (const Actions* actions = _actions.Find(target)) {
        ExecuteAll(*actions);
    }
}

// Takes its list by value, which protects FireFor in the same way. Empty functions are skipped,
// since calling one would throw.
void Trigger::ExecuteAll(Actions actions) {
    for (const auto& action : actions) {
        if (action) {
            Execute(action);
        }
    }
}

} // namespace Core
