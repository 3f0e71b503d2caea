/*
 * Times a single move on a full board, 5000 times over. A move changes the level, so each
 * iteration loads the same board data into a new LevelModel and creates its rules anew. Of all
 * this, only the stretch from MoveBlocks to the end of Process counts, reported as manual time.
 */
#include "bench/FullBoard.h"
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
        // Checked after the time is taken. A block that stays marks the run as failed, so that a
        // cheaper move is not passed off as this one.
        if (!left) {
            state.SkipWithError("The block did not leave");
        }
    }
}
BENCHMARK(Move)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Bench
