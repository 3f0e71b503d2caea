/*
 * Keeps waiting actions in lines sorted by priority number, first come first served within a line.
 * Add opens a line when needed and Take removes it with its last action, so a line in the map has
 * something waiting, and Has need only test the priorities.
 */
#include "app/Core.ActionQueue/QueueActionGroup.h"

namespace Core {

int QueueActionGroup::Count() const {
    int count = 0;
    for (const auto& [number, line] : _lines) {
        count += int(line.actions.size());
    }
    return count;
}

void QueueActionGroup::Add(const ActionPriority& priority, std::shared_ptr<QueueAction> action) {
    // Filters see the entry that opened the line: if A and then B arrive with number 5, B's action
    // starts or waits by A's name.
    auto& actions = _lines.try_emplace(priority.Priority, Line{priority}).first->second.actions;
    // Let go of last, since an action that dies wakes those who wait for it.
    const auto before = actions;
    if (Is<IQueueActionSingleton>(*action)) {
        // Compares exact types, and only within this line, so one of the same class under another
        // number stays.
        const auto isSameClass = [&](const auto& other) { return other->GetType() == action->GetType(); };
        if (const auto removed = std::erase_if(actions, isSameClass)) {
            Log::Warning("[ActionQueue] {} replaced {} actions as Single Action", action->ToString(), removed);
        }
    }
    actions.push_back(std::move(action));
}

bool QueueActionGroup::Has(const Filter& filter) const {
    return std::ranges::any_of(_lines, [&](const auto& pair) { return filter(pair.second.priority); });
}

QueueActionGroup::Entry QueueActionGroup::Take(const Filter& filter) {
    const auto found = std::ranges::find_if(_lines, [&](const auto& pair) { return filter(pair.second.priority); });
    if (found == _lines.end()) {
        throw StateError("[ActionQueue] {}: no action waits that may start", _config.ID);
    }
    Line& line = found->second;
    // Countable is read before the line can be erased.
    Entry entry{std::move(line.actions.front()), line.priority.Countable};
    line.actions.pop_front();
    if (line.actions.empty()) {
        _lines.erase(found);
    }
    return entry;
}

std::string QueueActionGroup::ToString() const {
    std::string text = "[Group] " + _config.ID;
    for (const auto& [number, line] : _lines) {
        for (const auto& action : line.actions) {
            text += fmt::format("\n - [{}] ({})", line.priority.Action, action->ToString());
        }
    }
    return text;
}

} // namespace Core
