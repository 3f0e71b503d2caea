#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Data/LevelData.h"

namespace Bench {

/// 48 single blocks on 6 x 8 cells, with an exit above each column. The first block carries the only key, and two of
/// every three others a lock, a freeze, gum or a bomb.
std::shared_ptr<Game::CoreKernel::TintroveCore::LevelData> FullBoard();

} // namespace Bench
