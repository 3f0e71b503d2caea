/*
 * Runs the admin panel of a level: its buttons end the level through the gameplay manager or
 * request another one by event, and then flip the panel. The actions are reached by the names
 * given in Expose, so these must match the template's. The controller supplies the injection that
 * places the panel.
 */
#include "app/Game/Core/CoreAdminControl.h"

#include "board/Game.CoreKernel.Tintrove/Windows/GameplayActionRequestEvent.h"
#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"

namespace Game {

namespace {

using Request = CoreKernel::TintroveCore::GameplayActionRequestEvent;

constexpr const char* Source = "admin";

} // namespace

void CoreAdminControl::Describe(Fields& field) {
    field("_state", _state);
    Super::Describe(field);
}

void CoreAdminControl::Inject(Injector& in) {
    Super::Inject(in);
    in(_dispatcher);
    in(_gameplay);
}

void CoreAdminControl::Expose(Actions& action) {
    action("Toggle", &CoreAdminControl::Toggle);
    action("Win", &CoreAdminControl::Win);
    action("Lose", &CoreAdminControl::Lose);
    action("OnNext", &CoreAdminControl::OnNext);
    action("OnPrev", &CoreAdminControl::OnPrev);
}

// The flag and the shown state change together. The commands below call this to close the panel,
// which relies on their buttons being pressed while it is open.
void CoreAdminControl::Toggle() {
    _isOpen = !_isOpen;
    _state->SetState(_isOpen ? "Open" : "Closed");
}

void CoreAdminControl::Win() {
    // The outcome is not awaited, so the panel closes at once instead of staying over whatever
    // follows.
    _gameplay->Win(Source).Forget();
    Toggle();
}

void CoreAdminControl::Lose() {
    _gameplay->Lose(Source).Forget();
    Toggle();
}

void CoreAdminControl::OnNext() {
    // Unlike winning or losing, changing level is only a request, left to whoever handles the
    // event.
    _dispatcher->Dispatch(Request(Request::FORCE_NEXT_LEVEL, Source));
    Toggle();
}

void CoreAdminControl::OnPrev() {
    _dispatcher->Dispatch(Request(Request::PREV_LEVEL, Source));
    Toggle();
}

std::shared_ptr<UI::IUIModuleInjection> CoreAdminController::GetInjection() {
    return std::make_shared<UI::UIModuleInjection>("templates/core/CoreAdminControl", "root", "CoreAdminControl", 200);
}

} // namespace Game
