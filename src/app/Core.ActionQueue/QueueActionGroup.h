#pragma once

#include "app/Core.ActionQueue/ActionPriorityConfig.h"
#include "app/Core.ActionQueue/QueueAction.h"

namespace Core {

/// The waiting actions of one group, by priority and then by arrival.
class QueueActionGroup {
public:
    struct Entry {
        std::shared_ptr<QueueAction> Action;
        bool Countable = false;
    };

    explicit QueueActionGroup(ActionPriorityGroup config) : _config(std::move(config)) {}

    bool IsLimitless() const { return _config.Limitless; }
    int Count() const;

    /// Actions with one priority number share a line, and count as the one that opened the line does.
    void Add(const ActionPriority& priority, std::shared_ptr<QueueAction> action);
    using Filter = std::function<bool(const ActionPriority&)>;

    /// Whether a line that `filter` lets through has an action waiting.
    bool Has(const Filter& filter) const;
    /// The group must not be empty.
    Entry Take() {
        return Take([](const ActionPriority&) { return true; });
    }
    /// From the first line that `filter` lets through; there must be one.
    Entry Take(const Filter& filter);

    std::string ToString() const;

private:
    struct Line {
        ActionPriority priority;
        std::deque<std::shared_ptr<QueueAction>> actions;
    };

    ActionPriorityGroup _config;
    std::map<int, Line> _lines;
};

} // namespace Core
