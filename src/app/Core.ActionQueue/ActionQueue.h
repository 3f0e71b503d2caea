#pragma once

#include "app/Core.ActionQueue/ActionQueueExecutor.h"
#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.ActionQueue/QueueActionGroup.h"
#include "interfaces/Core.Interface.GameState/IActionQueueExecutor.h"
#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"

namespace Core {

/// Runs one action at a time. Once enough countable ones have finished in a state, it drops those of limited groups.
class ActionQueue final : public Object,
                          public IActionQueue,
                          public IActionQueueExecutor,
                          public ILateTickable,
                          public IDisposable {
public:
    void Inject(Injector& in) override;

    void Enqueue(std::string_view priority, std::shared_ptr<QueueAction> action) override;
    void Execute(std::string_view priority, std::shared_ptr<QueueAction> action) override;

    void Terminate() override;
    void Prepare() override;
    void Execute() override;

    void LateTick() override;
    void Dispose() override { _disposed = true; }

    /// Whether nothing runs, waits or is held back by a change of state.
    bool IsIdle() const { return !_holding && !_executor && _groups.empty(); }
    /// The actions that run now: the queued one and those beside it.
    std::size_t Running() const { return _executor ? _executor->Count() : 0; }

    /// For one who has the screen, such as a lesson: until the returned handle is let go, only actions of the
    /// priorities or groups named start, from the queue or beside the running one, and the others wait their turn.
    [[nodiscard]] std::shared_ptr<const void> Reserve(std::vector<std::string> passing);
    std::string ToString() const;

private:
    /// False, after a warning, if there is no place for it.
    bool TryAdd(std::string_view priority, const std::shared_ptr<QueueAction>& action);
    /// Whether every reservation lets it through.
    bool Passes(std::string_view priority) const;
    bool CanStart() const;
    std::optional<QueueActionGroup::Entry> Dequeue();
    Task<> RunAll();
    std::string_view State() const { return StateName(_stateHolder->CurrState()); }

    Ref<IGameStateHolder> _stateHolder;
    Ref<ActionPriorityConfig> _config;
    /// By their place in the order. None is empty.
    std::map<int, QueueActionGroup> _groups;
    std::shared_ptr<ActionQueueExecutor> _executor;
    std::vector<std::weak_ptr<const std::vector<std::string>>> _reservations;
    int _executed = 0;
    int _executionLimit = 0;
    bool _refusing = true;
    bool _holding = true;
    bool _disposed = false;
};

class ActionQueueInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core
