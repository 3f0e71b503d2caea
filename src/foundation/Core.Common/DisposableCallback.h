#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// An action that runs on the first `Dispose`, and never again.
class DisposableCallback final : public IDisposable {
public:
    explicit DisposableCallback(std::function<void()> action = {}) : _action(std::move(action)) {}

    bool Disposed() const { return !_action; }

    void Dispose() override {
        if (const auto action = std::exchange(_action, {})) {
            action();
        }
    }

private:
    std::function<void()> _action;
};

} // namespace Core
