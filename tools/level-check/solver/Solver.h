#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"
#include "tools/level-check/search/Search.h"

namespace LevelCheck {

using namespace Game::CoreKernel::TintroveCore;

/// One drag, from the press to the release.
struct Move {
    int Layer = 0;
    /// The block that is held; those glued to it come along.
    int BlockId = 0;
    /// The cells that the pointer passes, each beside the last, starting on the block. A block that stands at its exit
    /// leaves on the press, and its path is that one cell.
    std::vector<Tile> Path;
    /// It takes no block off the board.
    bool IsSetUp = false;
};

struct Solution {
    Outcome Result = Outcome::Solved;
    /// As far as it got.
    std::vector<Move> Moves;
    /// Where it stopped, unless it is solved.
    int Layer = 0;

    int SetUpMoves() const;
};

/// Plays a copy of the level from where it stands to its end, by the game's own rules, without boosters or a clock.
///
/// Every slide can be taken back, and a block that leaves only ever makes room, so no order of clearing is a dead end.
/// The solver therefore just frees whichever block takes the fewest moves, bombs first, again and again.
Solution Solve(const LevelModel& level, SearchBounds bounds = {});

} // namespace LevelCheck
