#pragma once

#include "app/Core.ActionQueue/QueueAction.h"

namespace Core {

/// Runs one queued action, and those that are started beside it.
class ActionQueueExecutor final : public Object {
public:
    /// Ends when the last of them has: with the first failure, if there was any.
    Task<> Completion() const { return _completion.GetTask(); }
    Task<> Execute(std::shared_ptr<QueueAction> action);

    /// The queued one and those beside it that have not finished.
    std::size_t Count() const { return _actions.size(); }
    void Cancel() const { _cancellation.Cancel(); }
    bool IsCancelled() const { return _cancellation.IsCancelled(); }

private:
    void Report(const QueueAction& action, const std::exception_ptr& failure) const;

    std::vector<std::shared_ptr<QueueAction>> _actions;
    CompletionSource<> _completion;
    CancellationSource _cancellation;
    std::exception_ptr _exception;
};

} // namespace Core
