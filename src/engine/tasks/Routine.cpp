/*
 * Advances a coroutine by hand through the handle that a Routine solely owns. Step and Advance
 * both move that handle into a local and put it back only if the routine goes on, so ending or
 * throwing destroys the frame and leaves the Routine done.
 */
#include "engine/tasks/Routine.h"

namespace Engine {

Routine Routine::Promise::get_return_object() {
    Routine routine;
    routine._coroutine = std::coroutine_handle<Promise>::from_promise(*this);
    return routine;
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

bool Routine::Step() {
    // Held here meanwhile, so that a step that ends or fails frees the frame, and none can be run from inside itself.
    Routine running = std::move(*this);
    // Goes round again after a nested routine or task is yielded: the nested one takes its first
    // step now, and a task that has already ended costs no wait.
    while (running._coroutine) {
        Promise& promise = running._coroutine.promise();
        if (auto* nested = std::get_if<Routine>(&promise._yielded); nested && nested->Step()) {
            break;
        }
        if (const auto* task = std::get_if<Task<>>(&promise._yielded)) {
            if (!task->IsDone()) {
                break;
            }
            // A failed task throws here, to the caller of Step; the coroutine is not resumed and
            // cannot catch it.
            task->Result();
        }
        promise._yielded = NextStep;
        running._coroutine.resume();
        if (promise._exception) {
            std::rethrow_exception(promise._exception);
        }
        if (running._coroutine.done()) {
            return false;
        }
        if (!running.IsNested()) {
            break;
        }
    }
    *this = std::move(running);
    // False here only if the routine had already ended before the call.
    return !IsDone();
}

std::optional<Routine::Yielded> Routine::Advance() {
    Routine running = std::move(*this);
    if (running.IsDone()) {
        return std::nullopt;
    }
    Promise& promise = running._coroutine.promise();
    running._coroutine.resume();
    if (promise._exception) {
        std::rethrow_exception(promise._exception);
    }
    if (running._coroutine.done()) {
        return std::nullopt;
    }
    *this = std::move(running);
    // The promise lives in the coroutine's frame, which moving the handle leaves in place.
    return std::exchange(promise._yielded, NextStep);
}

bool Routine::IsNested() const {
    return _coroutine && !std::holds_alternative<std::monostate>(_coroutine.promise()._yielded);
}

} // namespace Engine
