/*
 * Translates game state and application events into triggers, whose bound actions then go to the
 * action queue. A finished state change fires one of two triggers, depending on whether it leaves
 * the initial state. The focus trigger keeps a stopwatch between leaving and returning, and fires
 * when the absence was long enough.
 */
#include "app/Core.Triggers/ApplicationTriggers.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"

namespace Core {
namespace {

constexpr double MinAbsenceSeconds = 30;

// False if either side of the change is the initial state, so the change out of start-up is left
// to ApplicationStartedTrigger.
bool IsAfterStartUp(const GameStateEvent& event) {
    return StateName(event.PrevState) != GameStates::Init && StateName(event.CurrState) != GameStates::Init;
}

} // namespace

void ApplicationStartedTrigger::Subscribe(Handlers& on) {
    on(GameStateEvent::CHANGED, &ApplicationStartedTrigger::OnChanged);
}

void ApplicationStartedTrigger::OnChanged(const GameStateEvent& event) {
    if (StateName(event.PrevState) == GameStates::Init) {
        Fire();
    }
}

void GameStateChangedTrigger::Subscribe(Handlers& on) {
    on(GameStateEvent::CHANGED, &GameStateChangedTrigger::OnChanged);
}

void GameStateChangedTrigger::OnChanged(const GameStateEvent& event) {
    if (IsAfterStartUp(event)) {
        Fire();
    }
}

void GameStateChangeTrigger::Subscribe(Handlers& on) {
    on(GameStateEvent::CHANGE, &GameStateChangeTrigger::OnChange);
}

void GameStateChangeTrigger::OnChange(const GameStateEvent& event) {
    if (IsAfterStartUp(event)) {
        Fire();
    }
}

// One absence may be reported as a pause, as a loss of focus or as both, so both pairs lead to the
// same two handlers.
void FocusTrigger::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::PAUSE, &FocusTrigger::OnLeft);
    on(ApplicationEventSignal::UNFOCUS, &FocusTrigger::OnLeft);
    on(ApplicationEventSignal::RESUME, &FocusTrigger::OnReturned);
    on(ApplicationEventSignal::FOCUS, &FocusTrigger::OnReturned);
}

void FocusTrigger::OnLeft() {
    // A second leaving event must not restart the stopwatch, or the absence would be measured too
    // short.
    if (!_absence) {
        _absence.emplace();
    }
}

void FocusTrigger::OnReturned() {
    // Taking the stopwatch out ends the absence, even a short one. After 40 seconds away, RESUME
    // fires the trigger, and a FOCUS right behind it finds nothing and does not fire again.
    const auto absence = std::exchange(_absence, std::nullopt);
    if (absence && absence->ElapsedSeconds() >= MinAbsenceSeconds) {
        Fire();
    }
}

} // namespace Core
