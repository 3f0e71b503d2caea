/*
 * Declares the manager that runs state changes, and the installer that binds it with the holder it
 * depends on. A change works on shared members, so the steps below are meant to be called from
 * within Enter alone.
 */
#pragma once

#include "app/Core.GameState/GameStateHolder.h"
#include "interfaces/Core.Interface.GameState/IActionQueueExecutor.h"
#include "interfaces/Core.Interface.GameState/IGameStateManager.h"

namespace Core {

class GameStateManager final : public Object, public IGameStateManager {
public:
    using IGameStateManager::Enter;

    void Inject(Injector& in) override;

    Task<> Enter(const TypeInfo* state, const TypeInfo* transition, std::shared_ptr<IGameStateParams> params,
                 Scope scope) override;

    // True from the creation of the transition until Enter ends, thus also while the screen is
    // being hidden.
    bool IsChanging() const { return _transition != nullptr; }

private:
    // Makes an injected object of a type known only at run time, seen as T.
    template <class T>
    std::shared_ptr<T> Create(const TypeInfo* type);

    Task<> ShowTransition(const TypeInfo* next, Scope scope);
    Task<> ReplaceState(std::shared_ptr<IGameState> state, std::shared_ptr<IGameStateParams> params, Scope scope);
    Task<> HideTransition(const TypeInfo* prev, const TypeInfo* curr, Scope scope);

    Ref<Container> _container;
    Ref<EventDispatcher> _dispatcher;
    Ref<GameStateHolder> _holder;
    Ref<IDiagnostics> _diagnostics;
    Ref<IActionQueueExecutor> _executor;
    // The state to leave at the next change, null before the first one.
    std::shared_ptr<IGameState> _state;
    /// Present exactly while a change runs.
    std::shared_ptr<IGameStateTransition> _transition;
};

class GameStateInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core
