#include "engine/tasks/TaskState.h"

#include "engine/core/Log.h"

namespace Engine {
namespace Detail {
namespace {

PromiseBase* newestPromise = nullptr;

/// The retirement count at which no retired object had a task left.
std::uint64_t settledAt = 0;
bool retiredOwnerStartedTask = false;

} // namespace

TaskState::~TaskState() {
    if (_status == TaskStatus::Failed && _mustBeObserved) {
        Log::Exception(_exception);
    }
}

const std::exception_ptr& TaskState::Observe() {
    _mustBeObserved = _mustBeObserved && _status == TaskStatus::Pending;
    return _exception;
}

void TaskState::Rethrow() {
    if (_status == TaskStatus::Pending) {
        throw StateError("The task has not ended yet.");
    }
    if (Observe()) {
        std::rethrow_exception(_exception);
    }
}

bool TaskState::Finish(std::exception_ptr exception) {
    if (_status != TaskStatus::Pending) {
        return false;
    }
    const auto alive = shared_from_this();
    _status = !exception                  ? TaskStatus::Succeeded
              : IsCancellation(exception) ? TaskStatus::Cancelled
                                          : TaskStatus::Failed;
    _exception = std::move(exception);
    const Waiter first = std::exchange(_firstWaiter, {});
    const std::vector<Waiter> later = std::exchange(_laterWaiters, {});
    _waiterCount = 0;
    Run(first);
    for (const Waiter& waiter : later) {
        Run(waiter);
    }
    return true;
}

void TaskState::AddWaiter(std::function<void()> waiter) {
    if (_status == TaskStatus::Pending) {
        Queue({.callback = std::move(waiter)});
    } else {
        Guarded(waiter);
    }
}

void TaskState::Suspend(std::coroutine_handle<> coroutine, TaskState& awaited) {
    _coroutine = coroutine;
    awaited._lastAwaiter = weak_from_this();
    awaited._lastAwaitersWait = _wait;
    awaited.Queue({.coroutine = shared_from_this(), .wait = _wait});
}

void TaskState::Queue(Waiter waiter) {
    if (_waiterCount++ == 0) {
        _firstWaiter = std::move(waiter);
    } else {
        _laterWaiters.push_back(std::move(waiter));
    }
}

void TaskState::Run(const Waiter& waiter) {
    if (waiter.callback) {
        Guarded(waiter.callback);
    } else if (waiter.coroutine && waiter.coroutine->_wait == waiter.wait) {
        // An interruption has resumed it meanwhile, if its count of waits has moved on.
        Guarded([&] { waiter.coroutine->Resume(); });
    }
}

void TaskState::OnResumed() {
    if (std::exchange(_interrupted, false)) {
        throw Cancelled("The task's owner has gone.");
    }
}

bool TaskState::IsAwaitedInVain() const {
    const auto awaiter = _waiterCount == 1 ? _lastAwaiter.lock() : nullptr;
    return awaiter && awaiter->_wait == _lastAwaitersWait && awaiter->_owner && awaiter->_owner->IsRetired();
}

void TaskState::Resume() {
    ++_wait;
    // What it awaited may end in the frame its object retires, before the frame's end would have cancelled it.
    _interrupted = _interrupted || (_owner && _owner->IsRetired());
    std::exchange(_coroutine, nullptr).resume();
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state, const Object* owner) : _state(std::move(state)) {
    if (owner) {
        _owner = owner->weak_from_this().lock();
        if (!_owner) {
            throw StateError("{} started a task while no shared_ptr held it.", owner->GetType().Name());
        }
        _state->_owner = owner;
        retiredOwnerStartedTask |= owner->IsRetired();
    }
    _state->DemandObservation();
    _older = std::exchange(newestPromise, this);
    if (_older) {
        _older->_newer = this;
    }
}

PromiseBase::~PromiseBase() {
    (_newer ? _newer->_older : newestPromise) = _older;
    if (_older) {
        _older->_newer = _newer;
    }
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) const noexcept {
    // The frame goes first, so that waiters find the coroutine's arguments released.
    const auto state = std::move(promise._state);
    const auto owner = std::move(promise._owner);
    auto exception = std::move(promise._exception);
    coroutine.destroy();
    state->Finish(std::move(exception));
}

std::size_t PromiseBase::InterruptSuspended(bool all) {
    // Newest first: a callee unwinds before its caller, as it would after a throw.
    // All are marked beforehand, so that a callee which swallows its cancellation cannot save its caller.
    std::vector<std::shared_ptr<TaskState>> doomed;
    for (const PromiseBase* promise = newestPromise; promise; promise = promise->_older) {
        if (promise->_state && (all || (promise->_owner && promise->_owner->IsRetired()))) {
            promise->_state->_interrupted = promise->_state->IsSuspended();
            doomed.push_back(promise->_state);
        }
    }
    for (const auto& state : doomed) {
        if (state->_interrupted) {
            state->Resume();
        }
    }
    return doomed.size();
}

} // namespace Detail

void CancelOrphanedTasks() {
    const std::uint64_t retirements = Object::RetirementCount();
    if (retirements == Detail::settledAt && !Detail::retiredOwnerStartedTask) {
        return;
    }
    // A task may answer its cancellation with another wait, so look again next frame until none is left.
    if (Detail::PromiseBase::InterruptSuspended(false) == 0) {
        Detail::settledAt = retirements;
        Detail::retiredOwnerStartedTask = false;
    }
}

void CancelAllTasks() {
    constexpr int rounds = 32;
    for (int round = 0; round < rounds; ++round) {
        if (Detail::PromiseBase::InterruptSuspended(true) == 0) {
            return;
        }
    }
    Log::Error("[Tasks] A task goes on waiting although it is cancelled.");
}

} // namespace Engine
