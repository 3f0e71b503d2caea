#include "services/Game.Quit/QuitManager.h"

#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "services/Game.Quit/QuitWindow.h"

namespace Game::Quit {

void QuitManager::Subscribe(Handlers& on) {
    on(GameStateEvent::CHANGE, &QuitManager::Lock);
    on(GameStateEvent::CHANGED, &QuitManager::Unlock);
}

Task<> QuitManager::Show(std::string source, UI::UILayer layer) {
    const auto input = EventSystemContainer::Instance();
    if (Time::Scale() <= 0 || (input && input->Counter() > 0) || _locked) {
        Log::Warning("[QuitManager] paused - {}", source);
        co_return;
    }

    Lock();
    const Finally resume([&] {
        Time::SetScale(1);
        Unlock();
    });
    const auto model = _windowManager->Show<QuitWindowModel>(std::move(source), layer);
    co_await model->ShowCompletion();
    Time::SetScale(0);
    co_await model->HideInitiation();
}

void QuitInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<QuitWindow>();
}

void QuitInstaller::Install(Container& container) {
    container.Bind<QuitManager>().Eager();
}

} // namespace Game::Quit
