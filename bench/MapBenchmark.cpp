// The map of the real game as it stands between levels, in its busiest district: the main thread's share of a frame,
// from the input to the finished list of draw calls.

#include "engine/host/Host.h"
#include "engine/render/Rendering.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "main/game/GameInstallers.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Game;

class MapScene {
public:
    MapScene() {
        std::filesystem::create_directories(_folder / "game");
        Start();
        const auto profile = _host->GetRuntime().ProjectContainer().Resolve<IProfileManager>();
        profile->Get<Progression::ProgressionProfile>()->SetLevelGlobalID(50);
        profile->Get<Saga::SagaProfile>()->SetBiomeIndex(3);
        profile->Save();
        Start();
    }

    ~MapScene() {
        _host.reset();
        std::filesystem::remove_all(_folder);
    }

    void RunFrame() {
        _clock->Advance(1.0 / 60);
        _host->GetRuntime().RunFrame();
        Rendering::Current().Measure();
    }

private:
    /// Long enough to load, and for the HUD to come to rest.
    static constexpr int StartUpFrames = 600;

    void Start() {
        _host.reset();
        _host = std::make_unique<Host>(Platform{.Clock = _clock, .DataFolder = _folder});
        Log::SetPrinting(false);
        _host->Start(GameInstallers());
        for (int frame = 0; frame < StartUpFrames; ++frame) {
            RunFrame();
        }
    }

    Path _folder = std::filesystem::temp_directory_path() / ("tintrove-bench-" + Random().Guid());
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::unique_ptr<Host> _host;
};

void Map(benchmark::State& state) {
    MapScene scene;
    if (Ref<Entity> widget;
        !UI::AnchorManager::TryGetAnchor("3_building_widget", widget) || widget->Name() != "UpgradeWidget") {
        state.SkipWithError("The game has not reached the map");
    }
    for ([[maybe_unused]] const auto iteration : state) {
        scene.RunFrame();
    }
    state.counters["draw_calls"] = Rendering::Current().Statistics().DrawCalls;
    state.counters["vertices"] = Rendering::Current().Statistics().Vertices;
}
BENCHMARK(Map)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
