#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Data/LevelData.h"

namespace Bench {

/// 48 single blocks on 6 x 8 cells, with an exit above each column. The first block carries the only key, and two of
/// every three others a lock, a freeze, gum or a bomb.
std::shared_ptr<Game::CoreKernel::TintroveCore::LevelData> FullBoard();

/// The shipped layer with the most blocks, as a level of its own.
std::shared_ptr<Game::CoreKernel::TintroveCore::LevelData> FullestShippedLevel();

/// The level as text, with a clock and bombs that outlast any benchmark.
std::string Prolonged(Game::CoreKernel::TintroveCore::LevelData& level);

} // namespace Bench
