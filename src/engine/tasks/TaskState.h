#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace Detail {

/// The outcome of one task, shared by whoever produces it and whoever waits for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Logs a coroutine's failure that nobody has looked at.
    virtual ~TaskState();

    TaskStatus Status() const { return _status; }
    /// Counts as having seen the failure.
    const std::exception_ptr& Observe();
    void Rethrow();
    /// A failure that is never observed will be logged.
    void DemandObservation() { _mustBeObserved = true; }

    /// Ends the task, with success when `exception` is null, and runs the waiters. False if it had ended already.
    bool Finish(std::exception_ptr exception = nullptr);
    /// Runs `waiter` at once if the task has ended.
    void AddWaiter(std::function<void()> waiter);

    /// Parks the coroutine that produces this task until `awaited` ends.
    void Suspend(std::coroutine_handle<> coroutine, TaskState& awaited);
    /// Called as the coroutine goes on; throws `Cancelled` if it was interrupted meanwhile.
    void OnResumed();
    bool IsSuspended() const { return bool(_coroutine); }
    /// Whether its only waiter is a coroutine whose object has retired, and which is about to be cancelled.
    bool IsAwaitedInVain() const;

private:
    friend class PromiseBase;

    /// A coroutine that waits for the task, or else a callback.
    struct Waiter {
        std::shared_ptr<TaskState> coroutine;
        std::uint32_t wait = 0;
        std::function<void()> callback;
    };

    void Resume();
    void Queue(Waiter waiter);
    static void Run(const Waiter& waiter);

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _exception;
    // Most tasks have one waiter at most, so the first has a place of its own and waiting allocates nothing.
    Waiter _firstWaiter;
    std::vector<Waiter> _laterWaiters;
    std::size_t _waiterCount = 0;
    std::coroutine_handle<> _coroutine;
    const Object* _owner = nullptr; // Of the coroutine, which keeps it alive.
    std::weak_ptr<TaskState> _lastAwaiter;
    std::uint32_t _lastAwaitersWait = 0;
    std::uint32_t _wait = 0; // Tells the present wait from those that an interruption left behind.
    bool _interrupted = false;
    bool _mustBeObserved = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> value;
};

template <>
struct TaskStateOf<void> : TaskState {};

/// What the coroutines of all tasks share: they start at once, own their frame, and keep their object alive.
class PromiseBase {
public:
    PromiseBase(std::shared_ptr<TaskState> state, const Object* owner);
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    struct FinalAwaiter {
        PromiseBase& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { _exception = std::current_exception(); }

    TaskState& State() const { return *_state; }

    /// Cancels the suspended coroutines of retired objects, or all. Returns how many it woke.
    static std::size_t InterruptSuspended(bool all);

protected:
    std::shared_ptr<TaskState> _state;

private:
    std::shared_ptr<const Object> _owner;
    std::exception_ptr _exception;
    PromiseBase* _older = nullptr;
    PromiseBase* _newer = nullptr;
};

inline const Object* OwnerAmong() {
    return nullptr;
}

/// The object of a member coroutine, which the compiler passes as the first argument.
template <class First, class... Rest>
const Object* OwnerAmong(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Object, First>) {
        return &first;
    } else {
        return nullptr;
    }
}

template <class T>
inline constexpr bool OutlivesCall = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view> &&
                                     !(std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>>);

template <class First = int, class... Rest>
constexpr bool CheckCoroutineParameters() {
    if constexpr (std::is_reference_v<First>) {
        static_assert(std::is_base_of_v<Object, std::remove_cvref_t<First>>,
                      "A coroutine is a member of an Object or a free function with value parameters; never a lambda.");
    } else {
        static_assert(OutlivesCall<First>, "A coroutine takes values: no views, and a Ref in place of a pointer.");
    }
    static_assert((OutlivesCall<Rest> && ...), "A coroutine takes values: no references, views or raw pointers.");
    return true;
}

} // namespace Detail

/// Ends, as cancelled, the suspended tasks of objects that are destroyed or whose container has gone.
void CancelOrphanedTasks();
/// Ends every suspended task as cancelled, when the game shuts down.
void CancelAllTasks();

} // namespace Engine
