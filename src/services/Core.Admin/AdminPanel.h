#pragma once

#include "app/Core.Cheats/CheatEvent.h"
#include "services/Core.Admin/CheatView.h"
#include "services/Core.Admin/DebugConsole.h"
#include "services/Core.Admin/ImmediateGui.h"
#include "standins/Common/TestOverlay.h"

namespace Core::Admin {

/// The cheats of the project and of the current scene, and the console, over the whole screen. F1 or the corner button
/// opens it, and the game gets no input until it is closed.
class AdminPanel final : public Object, public IInitializable, public ITickable {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Initialize() override;
    void Tick() override;

    bool IsOpen() const { return _input != nullptr; }
    void Open();
    void Close();

    /// While it is open. Lists with one header share a page.
    const std::vector<CheatList>& Pages() const { return _pages; }
    const CheatView& View() const { return _view; }
    /// The report that a cheat has asked to show.
    const std::optional<std::string>& Info() const { return _info; }

private:
    bool IsCalled() const;
    void CollectPages();
    void Run(const CheatView::Request& request);

    void DrawWindow();
    void DrawInfo();

    void OnShowInfo(const CheatEvent& event);
    void OnHideInfo() { _info.reset(); }
    void OnStateChanged();

    Ref<Container> _container;
    Ref<DebugLog> _log;
    Ref<StandIns::TestOverlay> _overlay;
    Ref<Entity> _cornerButton;

    /// Made at the first opening, and then kept with what the tester has unfolded.
    std::optional<ImmediateGui> _gui;
    CheatView _view;
    DebugConsole _console;

    std::shared_ptr<RawInput> _input;
    std::vector<std::shared_ptr<ICheatProvider>> _providers;
    std::vector<CheatList> _pages;
    std::optional<CheatView::Request> _request;
    std::optional<std::string> _info;
};

class AdminPanelInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core::Admin
