#pragma once

#include "tests/kit/game/GameTest.h"
#include "tests/kit/puzzle/LevelPicture.h"
#include "tools/level-check/solver/Solver.h"

namespace Kit {

/// Plays the level of a running game with the pointer, so that picking, physics and animations all take part.
class LevelPlayer {
public:
    using Tile = Game::CoreKernel::TintroveCore::Tile;

    explicit LevelPlayer(GameTest& game) : _game(game) {}

    /// The level that progression stands at, past the map's play button and its price.
    void Enter(int spend = 100);
    /// A test run of this board.
    void Enter(const std::vector<LayerPicture>& layers, int seconds = 60);

    /// Plays the solver's moves until the last layer is clear. Throws when there are none, or the board resists.
    void PlayToEnd();
    /// Waits for the board to be still first.
    void Play(const LevelCheck::Move& move);
    /// Waits for the win window, claims the reward and waits for the map.
    void LeaveWinWindow();

    /// The pixel at the middle of a cell.
    Engine::Vec2 PointOf(Tile cell);
    /// That of a block's first cell.
    Engine::Vec2 PointOf(int blockId);
    void WaitUntilStill();

    Game::CoreKernel::TintroveCore::LevelModel& Level() {
        return _game.Get<Game::CoreKernel::TintroveCore::LevelModel>();
    }

private:
    Tile FirstCellOf(int blockId);

    GameTest& _game;
};

} // namespace Kit
