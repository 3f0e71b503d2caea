/*
 * Runs actions side by side under one cancellation token and settles its completion when the last
 * of them has left the list.
 */
#include "app/Core.ActionQueue/ActionQueueExecutor.h"

#include "foundation/Core.Common/ContainerContext.h"

namespace Core {

Task<> ActionQueueExecutor::Execute(std::shared_ptr<QueueAction> action) {
    _actions.push_back(action);
    try {
        // If injection throws, Run never starts, so the action is given up here to release those
        // who wait for it.
        Finally giveUp([&] { action->Terminate(); });
        ContainerContext::Instance().Inject(*action);
        giveUp.Dismiss();
        co_await action->Run(_cancellation.Token());
    } catch (...) {
        _exception = _exception ? _exception : std::current_exception();
        Report(*action, std::current_exception());
    }

    // Comes after the report, which lists this action among the running ones. A failure beside
    // another action is kept until that one ends too.
    _actions.erase(std::ranges::find(_actions, action));
    if (_actions.empty()) {
        _exception ? _completion.TrySetException(_exception) : _completion.TrySetResult();
    }
}

void ActionQueueExecutor::Report(const QueueAction& action, const std::exception_ptr& failure) const {
    if (IsCancellation(failure)) {
        Log::Warning("[ActionQueue] {} is CANCELLED!", action.ToString());
        return;
    }
    std::vector<std::string> running;
    std::ranges::transform(_actions, std::back_inserter(running), &QueueAction::ToString);
    Log::Error("[ActionQueue] Executor exception: {}\n{}", action.ToString(), Join(running, "\n - "));
    Log::Exception(failure);
}

} // namespace Core
