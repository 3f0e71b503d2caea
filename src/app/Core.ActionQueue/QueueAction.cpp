/*
 * Settles an action's two tasks, through Run as the work goes or through Terminate by cancelling.
 */
#include "app/Core.ActionQueue/QueueAction.h"

namespace Core {

Task<> QueueAction::Run(CancellationToken token) {
    Log::Info("[ActionQueue] {} Execute", ToString());
    _initiation.TrySetResult();
    try {
        co_await Execute(token);
    } catch (...) {
        _completion.TrySetException(std::current_exception());
        throw;
    }
    _completion.TrySetResult();
}

void QueueAction::Terminate() {
    Log::Warning("[ActionQueue] {} Terminate", ToString());
    // Changes nothing if the action has started: the first outcome stays.
    _initiation.TrySetCancelled();
    _completion.TrySetCancelled();
}

} // namespace Core
