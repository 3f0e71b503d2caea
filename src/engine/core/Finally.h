#pragma once

#include "engine/core/Log.h"

#include <utility>

namespace Engine {

/// Runs an action on every way out of a scope: `const Finally done([&] { _busy = false; });`.
/// What the action throws is logged.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

    ~Finally() {
        if (_armed) {
            Guarded(_action);
        }
    }

    void Dismiss() { _armed = false; }

private:
    Action _action;
    bool _armed = true;
};

} // namespace Engine
