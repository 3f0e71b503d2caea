#pragma once

namespace Game::CoreKernel::TintroveCore {

/// Gives each of the puzzle's rules the part that queues its animations.
void AddViewProcesses();

} // namespace Game::CoreKernel::TintroveCore
