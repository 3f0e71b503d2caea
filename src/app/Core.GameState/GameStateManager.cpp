/*
 * Changes the game's state behind a transition. Enter creates the new state and the transition,
 * shows the transition, swaps the states and hides it again, with events sent around each stage.
 * The holder moves on between the old state's exit and the new one's scene switch, so listeners
 * see a different current state before and after that point. One change runs at a time, marked by
 * the transition's presence.
 */
#include "app/Core.GameState/GameStateManager.h"

#include "interfaces/Core.Interface.GameState/GameStateEvent.h"

namespace Core {

void GameStateManager::Inject(Injector& in) {
    in(_container);
    in(_dispatcher);
    in(_holder);
    in.Optional(_diagnostics);
    in.Optional(_executor);
}

template <class T>
std::shared_ptr<T> GameStateManager::Create(const TypeInfo* type) {
    // The object is injected before it is cast and returned, so its references are filled before
    // any of its state methods run.
    const std::shared_ptr<Object> object = Require(type).Create();
    _container->InjectInto(*object);
    return Share(&Require(dynamic_cast<T*>(object.get())));
}

Task<> GameStateManager::Enter(const TypeInfo* state, const TypeInfo* transition,
                               std::shared_ptr<IGameStateParams> params, Scope scope) {
    const TypeInfo* prev = _holder->CurrState();
    const std::string change = fmt::format("{} -> {}", StateName(prev), StateName(state));
    // A second change is refused, not queued: it is logged, and the caller's task ends without an
    // exception.
    if (_transition) {
        Log::Error("[GameState] State change while loading: {}", change);
        co_return;
    }
    // A caller's own scope is kept, so that the change appears as part of its work.
    if (!scope && _diagnostics) {
        scope = _diagnostics->StartScope("GameState", "Enter", change);
    }

    const auto next = Create<IGameState>(state);
    _transition = Create<IGameStateTransition>(transition);
    // Ends the change on each way out, rethrown failures included. Otherwise all later changes
    // would be refused.
    const Finally done([this] { _transition = nullptr; });

    std::exception_ptr failure;
    try {
        co_await ShowTransition(state, scope);
        co_await ReplaceState(next, std::move(params), scope);
    } catch (const Cancelled&) {
        // A cancelled change skips the hiding below; the transition is still released.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // Also after a failure, or the player would be left looking at the loading screen.
    co_await HideTransition(prev, state, scope);
    // Rethrown only now, so the caller learns of the failure and the queued actions do not run.
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (_executor) {
        _executor->Execute();
    }
}

Task<> GameStateManager::ShowTransition(const TypeInfo* next, Scope scope) {
    const Scope step = StartChild(scope, "Transition.Show");
    _dispatcher->Dispatch(TransitionEvent(TransitionEvent::SHOW_INITIATION, _holder->CurrState(), next));
    co_await _transition->Show();
    _dispatcher->Dispatch(TransitionEvent(TransitionEvent::SHOW_COMPLETION, _holder->CurrState(), next));
}

Task<> GameStateManager::ReplaceState(std::shared_ptr<IGameState> state, std::shared_ptr<IGameStateParams> params,
                                      Scope scope) {
    const TypeInfo* prev = _holder->CurrState();
    const TypeInfo* curr = &AsObject(state.get())->GetType();

    // Sent while the holder still names the old state.
    _dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGE, prev, curr));
    if (_executor) {
        _executor->Terminate();
    }
    // There is no state to leave on the first change.
    if (const Scope step = StartChild(scope, "PrevState.Exit"); _state) {
        co_await _state->Exit(step);
    }

    _holder->MoveTo(curr, std::move(params));
    if (_diagnostics) {
        _diagnostics->SetTags(
            {{"Game.PrevState", prev ? prev->FullName() : "NULL"}, {"Game.CurrState", curr->FullName()}});
    }
    // Set before the scene switch, so if that or Enter fails, the next change still calls Exit on
    // this state.
    _state = state;

    co_await state->SwitchScene(StartChild(scope, "GameScene.Switch"));
    if (_executor) {
        _executor->Prepare();
    }
    co_await state->Enter(StartChild(scope, "CurrState.Enter"));
    _dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED, prev, curr));
}

// The states are passed in, because the holder has normally moved on by now and would give the new
// one as current.
Task<> GameStateManager::HideTransition(const TypeInfo* prev, const TypeInfo* curr, Scope scope) {
    const Scope step = StartChild(scope, "Transition.Hide");
    _dispatcher->Dispatch(TransitionEvent(TransitionEvent::HIDE_INITIATION, prev, curr));
    co_await _transition->Hide();
    _dispatcher->Dispatch(TransitionEvent(TransitionEvent::HIDE_COMPLETION, prev, curr));
}

void GameStateInstaller::Install(Container& container) {
    container.Bind<GameStateHolder>();
    container.Bind<GameStateManager>();
}

} // namespace Core
