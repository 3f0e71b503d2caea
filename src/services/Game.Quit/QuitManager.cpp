/*
 * Runs the quit prompt from request to close, and keeps it from clashing with changes of state and
 * other windows. Show holds the lock and the stopped clock; the event handlers lock out new
 * prompts during a change, or remove one that is already there.
 */
#include "services/Game.Quit/QuitManager.h"

#include "foundation/Core.Common/EventSystemContainer.h"
#include "services/Game.Quit/QuitWindow.h"

namespace Game::Quit {

void QuitManager::Subscribe(Handlers& on) {
    on(GameStateEvent::CHANGE, &QuitManager::Lock);
    on(GameStateEvent::CHANGED, &QuitManager::OnStateChanged);
    on(TransitionEvent::SHOW_INITIATION, &QuitManager::GiveWay);
    on(UI::WindowEvent::SHOW_INITIATION, &QuitManager::OnWindowShow);
}

Task<> QuitManager::Show(std::string source, UI::UILayer layer) {
    const auto input = EventSystemContainer::Instance();
    // Refused when time already stands still, when input is blocked, or during a change of state
    // or an earlier prompt.
    if (Time::Scale() <= 0 || (input && input->Counter() > 0) || _locked) {
        Log::Warning("[QuitManager] paused - {}", source);
        co_return;
    }

    Lock();
    // Runs however the coroutine is left, an exception included, so the clock and the lock cannot
    // stay as the prompt set them.
    const Finally resume([&] {
        _prompt.reset();
        Time::SetScale(1);
        Unlock();
    });
    const auto model = _windowManager->Show<QuitWindowModel>(std::move(source), layer, _inLevel);
    _prompt = model;
    co_await model->ShowCompletion();
    // Time stops only after the window has finished showing, and runs again as soon as hiding
    // begins, so that neither animation meets a stopped clock.
    Time::SetScale(0);
    co_await model->HideInitiation();
}

void QuitManager::OnStateChanged(const GameStateEvent& event) {
    _inLevel = StateName(event.CurrState) == GameStates::Core;
    Unlock();
}

void QuitManager::OnWindowShow(const UI::WindowEvent& event) {
    // The prompt's own show event must not dismiss it.
    if (event.Model != _prompt) {
        GiveWay();
    }
}

void QuitManager::GiveWay() {
    // A curtain or a window comes in over the game's time, with the input blocked: under a stopped clock it would never
    // end, and nobody could answer the prompt.
    if (const std::shared_ptr<QuitWindowModel> prompt = std::exchange(_prompt, {})) {
        // _prompt is already empty at this point, so a second event in the same change finds
        // nothing to remove.
        Time::SetScale(1);
        prompt->Destroy();
    }
}

void QuitInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<QuitWindow>();
}

void QuitInstaller::Install(Container& container) {
    container.Bind<QuitManager>().Eager();
}

} // namespace Game::Quit
