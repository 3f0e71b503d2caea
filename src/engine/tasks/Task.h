#pragma once

#include "engine/tasks/TaskState.h"

#include <type_traits>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

template <class T>
class PromiseOf;

/// Awaits a task without passing its failure on.
struct SettledAwaiter {
    std::shared_ptr<TaskState> awaited;
    TaskState* waiter = nullptr;

    bool await_ready() const { return !awaited || awaited->Status() != TaskStatus::Pending; }

    template <std::derived_from<PromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        waiter = &coroutine.promise().State();
        waiter->Suspend(coroutine, *awaited);
    }

    std::exception_ptr await_resume() const;
};

} // namespace Detail

/// The result of an asynchronous operation, which runs whether or not anyone holds this handle. A coroutine starts at
/// once, and its waiters go on inside the call that ends it, in the order they began to wait.
template <>
class [[nodiscard]] Task<void> {
public:
    /// A task that has succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    static Task FromException(std::exception_ptr exception);

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    /// Says that nobody will wait. A failure is logged; a cancellation is not.
    void Forget() const {}

    /// Throws what ended the task, or a `StateError` if it has not ended.
    void Result() const;
    /// Null for a task that is pending or has succeeded.
    std::exception_ptr Exception() const { return _state ? _state->Observe() : nullptr; }

    /// Calls `callback` when the task ends, however it ends; at once if it has. A failure is logged.
    void WhenDone(std::function<void()> callback) const;
    /// The same, but only if `holder` is still alive then.
    void WhileHeld(std::weak_ptr<void> holder, std::function<void()> callback) const;

    /// `co_await task.Settled()` gives what the task threw, or null, for flows that must wait again after a failure.
    Detail::SettledAwaiter Settled() const { return {_state}; }

    auto operator co_await() const {
        struct Awaiter : Detail::SettledAwaiter {
            void await_resume() const {
                if (const std::exception_ptr exception = SettledAwaiter::await_resume()) {
                    std::rethrow_exception(exception);
                }
            }
        };
        return Awaiter{{_state}};
    }

protected:
    std::shared_ptr<Detail::TaskState> _state;
};

/// A task with a result, of which every waiter gets a copy.
template <class T>
class [[nodiscard]] Task : public Task<void> {
public:
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : Task<void>(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = std::make_shared<Detail::TaskStateOf<T>>();
        state->value.emplace(std::move(value));
        state->Finish();
        return Task(std::move(state));
    }

    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<Detail::TaskStateOf<T>>();
        state->Finish(std::move(exception));
        return Task(std::move(state));
    }

    T Result() const { return ValueOf(*_state); }

    auto operator co_await() const {
        struct Awaiter : Detail::SettledAwaiter {
            T await_resume() const {
                SettledAwaiter::await_resume();
                return ValueOf(*awaited);
            }
        };
        return Awaiter{{_state}};
    }

private:
    static T ValueOf(Detail::TaskState& state) {
        state.Rethrow();
        return Require(static_cast<Detail::TaskStateOf<T>&>(state).value);
    }
};

namespace Detail {

template <class T>
class PromiseOf : public PromiseBase {
public:
    template <class... Args>
    explicit PromiseOf(Args&... args) : PromiseBase(std::make_shared<TaskStateOf<T>>(), OwnerAmong(args...)) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskStateOf<T>>(_state)); }
    void return_value(T value) { static_cast<TaskStateOf<T>&>(*_state).value.emplace(std::move(value)); }
};

template <>
class PromiseOf<void> : public PromiseBase {
public:
    template <class... Args>
    explicit PromiseOf(Args&... args) : PromiseOf(OwnerTag(), OwnerAmong(args...)) {}

    Task<> get_return_object() { return Task<>(_state); }
    void return_void() {}

private:
    struct OwnerTag {};
    PromiseOf(OwnerTag, const Object* owner);
};

/// The one-shot end of a task. When the last copy dies unfinished, the waiters are cancelled.
class CompletionSourceBase {
public:
    TaskStatus Status() const { return _state->Status(); }
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    // Each returns false, and changes nothing, when the task has ended already.
    bool TrySetException(std::exception_ptr exception) const { return _state->Finish(std::move(exception)); }
    bool TrySetCancelled() const;

protected:
    explicit CompletionSourceBase(std::shared_ptr<TaskState> state);

    /// Shares a count of its own, apart from that of the task's handles.
    std::shared_ptr<TaskState> _state;
};

} // namespace Detail

template <class T = void>
class CompletionSource : public Detail::CompletionSourceBase {
public:
    CompletionSource() : CompletionSourceBase(std::make_shared<Detail::TaskStateOf<T>>()) {}

    Task<T> GetTask() const {
        return Task<T>(std::static_pointer_cast<Detail::TaskStateOf<T>>(_state->shared_from_this()));
    }

    bool TrySetResult(T value) const {
        if (IsDone()) {
            return false;
        }
        static_cast<Detail::TaskStateOf<T>&>(*_state).value.emplace(std::move(value));
        return _state->Finish();
    }
};

template <>
class CompletionSource<void> : public Detail::CompletionSourceBase {
public:
    CompletionSource();

    Task<> GetTask() const { return Task<>(_state->shared_from_this()); }
    bool TrySetResult() const { return _state->Finish(); }
};

} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> {
    static_assert(Engine::Detail::CheckCoroutineParameters<Parameters...>());
    using promise_type = Engine::Detail::PromiseOf<T>;
};
