/*
 * Connects task handles and completion sources to the shared TaskState, which holds the outcome
 * and runs the waiters. A handle without a state counts as succeeded, so the methods here check
 * for null first.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

bool CancelIfPending(Detail::TaskState& state) {
    return state.Status() == TaskStatus::Pending && state.Finish(std::make_exception_ptr(Cancelled()));
}

Task<> CallAfter(Task<> task, std::function<void()> callback) {
    // Settled returns the failure instead of throwing it, so the callback still runs; rethrowing
    // afterwards lets this task's own state log it.
    const std::exception_ptr failure = co_await task.Settled();
    callback();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace

Task<> Task<>::FromException(std::exception_ptr exception) {
    const CompletionSource<> source;
    source.TrySetException(std::move(exception));
    return source.GetTask();
}

void Task<>::Result() const {
    if (_state) {
        _state->Rethrow();
    }
}

void Task<>::WhenDone(std::function<void()> callback) const {
    CallAfter(*this, std::move(callback)).Forget();
}

void Task<>::WhileHeld(std::weak_ptr<void> holder, std::function<void()> callback) const {
    auto waiter = [holder = std::move(holder), callback = std::move(callback)] {
        // The lock keeps the holder alive until the callback returns.
        if (const auto alive = holder.lock()) {
            callback();
        }
    };
    if (_state) {
        _state->AddWaiter(std::move(waiter));
    } else {
        Guarded(waiter);
    }
}

CompletionSource<void>::CompletionSource() : CompletionSourceBase(std::make_shared<Detail::TaskStateOf<void>>()) {}

namespace Detail {

std::exception_ptr SettledAwaiter::await_resume() const {
    if (waiter) {
        // Throws if the waiting coroutine was interrupted, before the awaited failure is marked as
        // observed. Without a suspension there is no waiter to ask.
        waiter->OnResumed();
    }
    return awaited ? awaited->Observe() : nullptr;
}

PromiseOf<void>::PromiseOf(OwnerTag, const Object* owner) : PromiseBase(std::make_shared<TaskStateOf<void>>(), owner) {}

// Starts a second reference count whose deleter cancels the task instead of freeing it. The
// captured pointer keeps the state alive until then, and handles made by shared_from_this use the
// first count, so they cannot delay that cancellation.
CompletionSourceBase::CompletionSourceBase(std::shared_ptr<TaskState> state)
    : _state(state.get(), [state](TaskState*) { CancelIfPending(*state); }) {}

bool CompletionSourceBase::TrySetCancelled() const {
    return CancelIfPending(*_state);
}

} // namespace Detail
} // namespace Engine
