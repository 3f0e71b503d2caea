/*
 * Runs a level from its start to the moment it is left. Initialize starts gameplay with the
 * parameters held by the state context and then the tutorials; later, settings events and board
 * requests end in a gateway call or a gameplay exit. Requests for another level or for the map
 * first try the way back to the editor, and take their normal route only if that declines. State
 * changes are started and forgotten, so a handler returns before the new state is in place.
 */
#include "app/Game/Core/CoreStateController.h"

#include "board/Game.CoreKernel.Tintrove/Windows/GameplayActionRequestEvent.h"
#include "interfaces/Game.Interface.Settings/SettingsEvent.h"

namespace Game {

void CoreStateController::Inject(Injector& in) {
    in(_gateway);
    in(_progression);
    in.Optional(_tutorials);
    in(_context);
    in.Optional(_gameplay);
}

void CoreStateController::Subscribe(Handlers& on) {
    // For a run that did not come from the editor this click does nothing, since the handler only
    // returns false.
    on(Settings::SettingsEvent::CLICK, &CoreStateController::TryReturnToEditor);
    on(Settings::SettingsEvent::EXIT, &CoreStateController::OnExitClick);
    on(Request::NEXT_LEVEL, &CoreStateController::OnNextLevelRequest);
    on(Request::FORCE_NEXT_LEVEL, &CoreStateController::OnForceNextLevelRequest);
    on(Request::PREV_LEVEL, &CoreStateController::OnPreviousLevelRequest);
    on(Request::GO_META, &CoreStateController::OnGoMetaRequest);
}

Task<> CoreStateController::Initialize() {
    if (!_gameplay) {
        Log::Error("GameplayManager not found");
        co_return;
    }
    // Settled hands a failure back as a value instead of throwing it, so a failed start is logged,
    // unless it was a cancellation, and the tutorials below still get their turn.
    if (const auto failure = co_await _gameplay->Initialize(_context->GetGameParams()).Settled()) {
        Log::UnlessCancelled(failure);
    }
    if (_tutorials && !IsFromEditor()) {
        co_await _tutorials->RunTutorials({});
    }
}

void CoreStateController::Dispose() {
    if (_gameplay) {
        _gameplay->Dispose();
    }
}

bool CoreStateController::TryReturnToEditor() {
    if (!IsFromEditor()) {
        return false;
    }
    const GameParams params = _context->GetGameParams();
    _gateway->EnterEditor(params.LevelID, params.GroupID, params.LevelContent).Forget();
    return true;
}

void CoreStateController::Exit() {
    if (!TryReturnToEditor()) {
        _gameplay->OnExit();
    }
}

void CoreStateController::OnExitClick() {
    _gameplay->Exit("exit").Forget();
}

void CoreStateController::OnNextLevelRequest(const Request& request) {
    EnterLevel(request.Source);
}

void CoreStateController::OnForceNextLevelRequest(const Request& request) {
    EnterLevel(request.Source, +1);
}

void CoreStateController::OnPreviousLevelRequest(const Request& request) {
    EnterLevel(request.Source, -1);
}

void CoreStateController::OnGoMetaRequest() {
    if (!TryReturnToEditor()) {
        _gateway->EnterMeta(std::make_shared<MetaStateParams>()).Forget();
    }
}

void CoreStateController::EnterLevel(const std::string& source, std::optional<int> step) {
    if (TryReturnToEditor()) {
        return;
    }
    if (step) {
        // With GlobalLevelID at 4 the current number is 5, so a forced next level asks for 6 and a
        // previous one for 4.
        const int currentNumber = _progression->GlobalLevelID() + 1;
        _progression->ForceChangeCurrentLevel(currentNumber + *step, true);
    }
    // The spend of the run now ending is carried over to the next one. The level and group are
    // read only after any forced change above, so that they name the level moved to.
    const int spend = _context->GetGameParams().Spend;
    _gateway->EnterCore(_progression->GroupLevelID(), _progression->ActiveGroupID(), spend, source).Forget();
}

} // namespace Game
