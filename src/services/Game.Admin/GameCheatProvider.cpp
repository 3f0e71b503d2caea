/*
 * Builds one debug list: a frame rate counter, and buttons that bring up an empty state or a
 * single window. Building the list shows nothing by itself; the injected state and window managers
 * are called when a button is pressed.
 */
#include "services/Game.Admin/GameCheatProvider.h"

#include "app/Core.Cheats/CheatItems.h"
#include "app/Core.GameState/GameState.h"
#include "app/Core.Transitions/Transitions.h"
#include "engine/platform/Platform.h"
#include "services/Core.GDPR/GDPRWindow.h"
#include "services/Game.Admin/MasterWindow.h"
#include "ui/Core.UI/Alerts/AlertModels.h"

namespace Game::Admin {

void GameCheatProvider::Inject(Injector& in) {
    in(_stateManager);
    in(_windowManager);
}

std::vector<CheatList> GameCheatProvider::Cheats() {
    using namespace Cheats;
    // Returns the rate it has just written, since the counter's callback hands back a value. The
    // counter itself starts from the rate in force when the list is built.
    const auto setRate = [](int rate) { return Platform::Current().TargetFrameRate = rate; };
    const auto noConnection = [this] {
        _windowManager->Show<UI::AlertWindowModel>("nointernet.header", "nointernet.text",
                                                   std::make_shared<UI::NoConnectionAlertIcon>());
    };
    return {{"Debug",
             {Row("", {Make<Text>("Framerate"),
                       Make<IncrementInt>(Platform::Current().TargetFrameRate, setRate, std::vector<int>())}),
              Hiding("Empty Scene", [this] { _stateManager->Enter<EmptyState, DefaultTransition>().Forget(); }),
              Hiding("Master Window", [this] { _windowManager->Show<MasterWindowModel>(); }),
              Hiding("No Connect", noConnection),
              Hiding("GDPR Window", [this] { _windowManager->Show<GDPR::GDPRWindowModel>(); })}}};
}

} // namespace Game::Admin
