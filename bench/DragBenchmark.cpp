// The real game on a crowded board while a block is dragged around: the main thread's work for a frame, short of the
// GL calls, and the whole frame; and how many frames allocate while nothing is touched.

#include "app/Core.Profile/ProfileManager.h"
#include "bench/FullBoard.h"
#include "bench/SceneFrames.h"
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "engine/platform/RawInput.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "kernel/Game.CoreKernel.Gameplay/SelectionManager.h"
#include "tests/kit/Allocations.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Game;
using namespace Game::CoreKernel::TintroveCore;

/// With two cells free beside the first block, so that it can be dragged.
std::shared_ptr<LevelData> PackedLevel() {
    const auto level = FullBoard();
    auto& blocks = level->Layer(0).Blocks;
    blocks.erase(blocks.begin() + 1, blocks.begin() + 3);
    return level;
}

class LevelScene : public RunningGame {
public:
    explicit LevelScene(std::shared_ptr<LevelData> (*makeLevel)()) {
        Get<IGameStateGateway>().EnterCore("", "", Prolonged(Require(makeLevel())), "benchmark").Forget();
        WaitForState(GameStates::Core);
        Run(180);
    }

    /// The first block that can be picked up. From then on no exit takes it. Gives the pixel at which it is held.
    Vec2 Grab() {
        const LevelModel& level = Get<LevelModel>();
        while (!level.Layer().Exits().empty()) {
            level.Layer().RemoveExit(*std::shared_ptr(level.Layer().Exits().begin()->second));
        }
        for (const auto& [id, block] : level.Layer().Blocks()) {
            if (!block->HasFeature<IBlockBlocker>()) {
                const Vec2 cell = level.GetLayout().TileToPixel(*block->IterateAllBlockTiles(level.Config()).begin());
                const Vec2 pixel = Get<CameraManager>().GameplayCamera().WorldToScreenPoint({cell, 0});
                RawInput::Current().ReportPointer(pixel);
                RawInput::Current().ReportKey(Key::PointerPrimary, true);
                return pixel;
            }
        }
        throw StateError("No block can be picked up");
    }
};

void Drag(benchmark::State& state, std::shared_ptr<LevelData> (*makeLevel)()) {
    constexpr int IdleFrames = 600;
    LevelScene scene(makeLevel);
    const ProfileManager& profile = scene.Get<ProfileManager>();
    int allocatingFrames = 0;
    int savingFrames = 0;
    const Kit::AllocationCounter allocations;
    for (int frame = 0; frame < IdleFrames; ++frame) {
        const std::int64_t before = allocations.Count();
        const std::int64_t saves = profile.SaveCount();
        scene.Frame();
        allocatingFrames += allocations.Count() > before;
        savingFrames += profile.SaveCount() > saves;
    }
    // The pawnshop counts its income each second, and the profile that holds it is then stored: a frame that does so
    // allocates as it turns the profile into text.
    state.counters["allocating_of_600_idle"] = allocatingFrames;
    state.counters["saving_of_600_idle"] = savingFrames;

    const Vec2 center = scene.Grab();
    scene.Run(2);
    MeasureFrames(state, scene, [&](int frame) {
        const float angle = float(frame) / 8;
        RawInput::Current().ReportPointer(center + 150.0f * Vec2(std::cos(angle), std::sin(angle)));
    });
    if (!scene.Get<SelectionManager>().Selected()) {
        state.SkipWithError("The block was not held to the end");
    }
    state.counters["blocks"] = double(scene.Get<LevelModel>().Layer().Blocks().size());
}
BENCHMARK_CAPTURE(Drag, shipped, FullestShippedLevel)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drag, packed, PackedLevel)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
