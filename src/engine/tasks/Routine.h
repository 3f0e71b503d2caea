#pragma once

#include "engine/tasks/Task.h"

#include <optional>
#include <variant>

namespace Engine {

/// `co_yield NextStep;` ends a routine's step.
inline constexpr std::monostate NextStep;

/// A coroutine that is advanced by hand, one step at a time, and can be dropped between any two. A step ends with
/// `co_yield` of `NextStep`, of a nested routine, whose first step runs at once, or of a task to wait for.
class [[nodiscard]] Routine {
public:
    class Promise;
    using Yielded = std::variant<std::monostate, Routine, Task<>>;

    /// A routine that has ended.
    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// The caller keeps this handle alive during the call.
    /// False once the routine has ended. What it throws, or a task that it waits for, ends it and reaches the caller.
    bool Step();
    /// In place of `Step`, for a runner that has its own rules for nested routines and tasks: runs to the next
    /// `co_yield` and hands over what was yielded. None once the routine has ended.
    std::optional<Yielded> Advance();

    bool IsDone() const { return !_coroutine; }
    /// Whether it stands in a nested routine or a wait.
    bool IsNested() const;

private:
    std::coroutine_handle<Promise> _coroutine;
};

class Routine::Promise {
public:
    template <class... Args>
    explicit Promise(Args&... args) {
        if (const Object* owner = Detail::OwnerAmong(args...)) {
            _owner = owner->shared_from_this();
        }
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _exception = std::current_exception(); }

    std::suspend_always yield_value(Yielded yielded) {
        _yielded = std::move(yielded);
        return {};
    }

private:
    friend class Routine;

    std::shared_ptr<const Object> _owner;
    Yielded _yielded;
    std::exception_ptr _exception;
};

} // namespace Engine

template <class... Parameters>
struct std::coroutine_traits<Engine::Routine, Parameters...> {
    static_assert(Engine::Detail::CheckCoroutineParameters<Parameters...>());
    using promise_type = Engine::Routine::Promise;
};
