#include "bench/RunningGame.h"

#include "app/Core.GameState/GameStateManager.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "main/game/GameInstallers.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"

#include <unistd.h>

namespace Bench {

using namespace Core;

RunningGame::DataFolder::DataFolder()
    : Location(std::filesystem::temp_directory_path() / fmt::format("tintrove-bench-{}", getpid())) {}

RunningGame::RunningGame() {
    Log::SetPrinting(false);
    _host.Start(Game::GameInstallers());
    Game::Tutorial::TutorialManager::SetEnabled(false);
    WaitForState(GameStates::Meta);
}

DrawStatistics RunningGame::Frame() {
    _clock->Advance(1.0 / 60);
    _host.GetRuntime().RunFrame();
    return Rendering::Current().Measure();
}

void RunningGame::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Frame();
    }
}

void RunningGame::WaitForState(std::string_view state) {
    for (int frame = 0; StateName(Get<IGameStateHolder>().CurrState()) != state || Get<GameStateManager>().IsChanging();
         ++frame) {
        if (frame > 3000) {
            throw TimeoutError("The game did not reach {}", state);
        }
        Frame();
    }
}

Platform RunningGame::MakePlatform() const {
    Platform platform;
    platform.Clock = _clock;
    platform.DataFolder = _data.Location;
    std::filesystem::create_directories(platform.PersistentDataFolder());
    return platform;
}

} // namespace Bench
