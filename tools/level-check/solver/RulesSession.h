#pragma once

#include "engine/runtime/Runtime.h"
#include "kernel/Game.CoreKernel.Tintrove/Config/GameplayConfig.h"

namespace LevelCheck {

/// A run of the engine's core with the puzzle's rules and settings, and nothing else of the game.
class RulesSession {
public:
    RulesSession();

    const std::shared_ptr<const Game::CoreKernel::TintroveCore::GameplayConfig>& Config() const { return _config; }

private:
    Engine::Runtime _runtime{Engine::Platform()};
    std::shared_ptr<const Game::CoreKernel::TintroveCore::GameplayConfig> _config;
};

} // namespace LevelCheck
