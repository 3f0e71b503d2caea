#include "engine/platform/Clock.h"
#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"
#include "tools/level-check/solver/RulesSession.h"

#include <benchmark/benchmark.h>

namespace Bench {

namespace {

using namespace Game;
using namespace Game::CoreKernel;
using namespace Game::CoreKernel::TintroveCore;

/// 48 single blocks on 6 x 8 cells, with an exit above each column. The first block carries the only key, and two of
/// every three others a lock, a freeze, gum or a bomb.
std::shared_ptr<LevelData> FullBoard() {
    auto level = std::make_shared<LevelData>();
    LayerData& layer = level->AddLayer();
    for (int id = 0; id < level->Width * level->Height; ++id) {
        const Tile tile{id % level->Width - 3, 3 - id / level->Width};
        layer.Blocks.push_back(std::make_shared<BlockData>(id, tile));
        if (id < level->Width) {
            layer.Exits.push_back(std::make_shared<ExitData>(id, tile.Add({0, 1}), 0, 1));
        }
        const std::array<std::shared_ptr<FeatureData>, 6> mechanics = {
            nullptr, std::make_shared<LockFeatureData>(id, id), std::make_shared<FreezeFeatureData>(id, id, 9),
            nullptr, std::make_shared<GumFeatureData>(id, id),  std::make_shared<BombFeatureData>(id, id, 30)};
        if (const auto mechanic = id == 0 ? std::make_shared<KeyFeatureData>(id, id) : mechanics[id % 6]) {
            layer.Features.push_back(mechanic);
        }
    }
    return level;
}

/// The dearest kind of move: the block leaves, its key is spent, and eight locks open.
void Move(benchmark::State& state) {
    const LevelCheck::RulesSession session;
    const auto data = FullBoard();
    for ([[maybe_unused]] const auto iteration : state) {
        const auto level = std::make_shared<LevelModel>();
        level->SetData(data, 100);
        level->SetConfig(session.Config());
        level->LoadLayers();
        level->Layer().Switch();
        const auto rules = ProcessorFactory::Create(Mode::Gameplay, nullptr, *level, nullptr);
        const BlockModels held{level->Layer().TryGetBlock(0)};
        MoveBlockModel move;

        const Stopwatch stopwatch;
        level->Layer().MoveBlocks(held, &BlockModel::Position);
        const bool left = rules->Process(move.UpdateBlock(held[0]));
        state.SetIterationTime(stopwatch.ElapsedSeconds());
        if (!left) {
            state.SkipWithError("The block did not leave");
        }
    }
}
BENCHMARK(Move)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Bench
