/*
 * Runs a full-screen ImGui window with cheats and a console on top of the game. The captured input
 * doubles as the open flag: Open takes it, Close drops it, and both Tick and the drawing callback
 * check it. In each tick the window is laid out first, and a cheat chosen in it is run only after
 * the frame is complete. Pages are collected on opening and again whenever the game's state
 * changes while the panel is open.
 */
#include "services/Core.Admin/AdminPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Rendering.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"

#include <imgui.h>

namespace Core::Admin {

void AdminPanel::Inject(Injector& in) {
    in(_container);
    in(_log);
    in(_overlay);
}

void AdminPanel::Subscribe(Handlers& on) {
    on(CheatEvent::SHOW_INFO, &AdminPanel::OnShowInfo);
    on(CheatEvent::HIDE_INFO, &AdminPanel::OnHideInfo);
    on(GameStateEvent::CHANGED, &AdminPanel::OnStateChanged);
}

void AdminPanel::Initialize() {
    _cornerButton = _overlay->Instantiate("templates/admin/CornerButton");
    Rendering::Current().Overlay.Connect(this, [this](Batcher& batcher) {
        // Being open implies that _gui exists, since Open makes it before it captures the input.
        if (IsOpen()) {
            _gui->Draw(batcher);
        }
    });
}

bool AdminPanel::IsCalled() const {
    const RawInput& input = RawInput::Current();
    return input.WasPressed(Key::F1) || (input.WasPressed(Key::PointerPrimary) && _cornerButton &&
                                         ScreenRectOf(_cornerButton->GetRect()).Contains(input.PointerPosition()));
}

void AdminPanel::Tick() {
    if (!IsOpen() && IsCalled()) {
        Open();
    }
    // Close may reset _input from within the frame or the cheat below. This copy keeps the object
    // alive for the checks at the end.
    const std::shared_ptr<RawInput> input = _input;
    if (!input) {
        return;
    }
    _gui->Frame(*input, [&] { DrawWindow(); });
    // Run after the frame, because a cheat may lead to CollectPages, which clears the pages that
    // the frame is drawing. The exchange empties the request first, so it runs once.
    if (const auto request = std::exchange(_request, std::nullopt)) {
        Run(*request);
    }
    if (input->WasPressed(Key::F1) || input->WasPressed(Key::Escape)) {
        Close();
    }
}

void AdminPanel::Open() {
    if (!_gui) {
        _gui.emplace();
    }
    // Opening an open panel changes nothing, so a cheat that shows a report does not capture the
    // input a second time.
    if (!IsOpen()) {
        _input = RawInput::Current().Capture();
        CollectPages();
    }
}

void AdminPanel::Close() {
    _input.reset();
    _info.reset();
}

void AdminPanel::CollectPages() {
    // The scene's container is preferred, and the project's is used while there is no scene.
    const Ref<Container> scene = ContainerContext::Instance().GetContainer();
    _pages.clear();
    _providers = (scene ? scene : _container)->ResolveAll<ICheatProvider>();

    std::vector<CheatList> lists;
    for (const auto& provider : _providers) {
        // One that cannot answer yet, as before the profile has loaded, does not take the others with it.
        Guarded([&] { std::ranges::move(provider->Cheats(), std::back_inserter(lists)); });
    }
    // Stable, so lists that compare equal stay in the order of their providers, and so do the
    // cheats merged from them.
    std::stable_sort(lists.begin(), lists.end());
    for (CheatList& list : lists) {
        // Lists headed A, A and B give two pages, the first with the cheats of both A lists.
        if (const auto page = std::ranges::find(_pages, list.Header, &CheatList::Header); page != _pages.end()) {
            std::ranges::move(list.Cheats, std::back_inserter(page->Cheats));
        } else {
            _pages.push_back(std::move(list));
        }
    }
}

void AdminPanel::Run(const CheatView::Request& request) {
    // A cheat's function may refer to its provider. The copy keeps the providers alive if the
    // cheat causes CollectPages to replace _providers while it is still running.
    const auto providers = _providers;
    switch (request.Item->Execute(request.Data)) {
    case CheatAction::None: break;
    case CheatAction::Hide: Close(); break;
    case CheatAction::Quit: Application::Current().Quit(); break;
    }
}

void AdminPanel::DrawWindow() {
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    bool open = true;
    // ImGui wants an End for every Begin, whatever Begin returns, while tab bars and tab items are
    // ended only if their begin returned true. The window's cross sets `open` to false, which is
    // acted on after End.
    ImGui::Begin("Admin", &open, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    if (_info) {
        DrawInfo();
    } else if (ImGui::BeginTabBar("tabs")) {
        if (ImGui::BeginTabItem("Cheats")) {
            ImGui::BeginChild("pages");
            // Only noted here; Tick runs it.
            _request = _view.Draw(_pages);
            ImGui::EndChild();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Console")) {
            _console.Draw(*_log);
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
    if (!open) {
        Close();
    }
}

void AdminPanel::DrawInfo() {
    const bool back = ImGui::Button("Back");
    ImGui::SameLine();
    if (ImGui::Button("Copy")) {
        Platform::Current().WriteClipboard(*_info);
    }
    ImGui::BeginChild("info", {}, true, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::TextUnformatted(_info->c_str());
    ImGui::EndChild();
    // Left until the text is drawn, since the lines above still read _info.
    if (back) {
        _info.reset();
    }
}

void AdminPanel::OnShowInfo(const CheatEvent& event) {
    Open();
    _info = event.Info;
}

void AdminPanel::OnStateChanged() {
    // A closed panel has no need of this, as Open collects the pages anew.
    if (IsOpen()) {
        CollectPages();
    }
}

void AdminPanelInstaller::Install(Container& container) {
    container.Bind<DebugLog>();
    container.Bind<AdminPanel>();
}

} // namespace Core::Admin
