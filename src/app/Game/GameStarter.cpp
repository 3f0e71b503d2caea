/*
 * Turns the launcher's two calls into state changes: Enter goes to InitState and Start to
 * MetaState. Both pass null parameters and hand the caller's scope on to the state manager.
 */
#include "app/Game/GameStarter.h"

#include "app/Core.GameState/InitState.h"
#include "app/Core.Transitions/Transitions.h"
#include "app/Game/Meta/MetaState.h"

namespace Game {

void GameStarter::Inject(Injector& in) {
    in(_stateManager);
}

Task<> GameStarter::Enter(Scope scope) {
    return _stateManager->Enter<InitState, InitialTransition>(nullptr, std::move(scope));
}

Task<> GameStarter::Start(Scope scope) {
    co_await _stateManager->Enter<MetaState, LoadingTransition>(nullptr, std::move(scope));
}

} // namespace Game
