#pragma once

#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.UI/IQuitManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Quit {

class QuitWindowModel;

/// Asks before the back key leaves the game, and stops the game's time meanwhile.
class QuitManager final : public Object, public UI::IQuitManager {
public:
    void Inject(Injector& in) override { in(_windowManager); }
    void Subscribe(Handlers& on) override;

    Task<> Show(std::string source, UI::UILayer layer) override;

private:
    void Lock() { _locked = true; }
    void Unlock() { _locked = false; }
    void OnStateChanged(const GameStateEvent& event);
    void OnWindowShow(const UI::WindowEvent& event);
    /// Takes the prompt, open or waiting for its turn, out of the way of a change of state or of another window.
    void GiveWay();

    Ref<UI::WindowManager> _windowManager;
    std::shared_ptr<QuitWindowModel> _prompt;
    bool _locked = false;
    bool _inLevel = false;
};

class QuitInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::Quit
