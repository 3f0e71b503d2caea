#pragma once

namespace Core {

/// How a change of state drives the action queue. The calls come in this order.
class IActionQueueExecutor {
public:
    virtual ~IActionQueueExecutor() = default;

    /// Before the old state exits: drops what waits, cancels what runs, and refuses anything new.
    virtual void Terminate() = 0;
    /// Before the new state enters: accepts actions again, but holds them.
    virtual void Prepare() = 0;
    /// After the transition has hidden.
    virtual void Execute() = 0;
};

} // namespace Core
