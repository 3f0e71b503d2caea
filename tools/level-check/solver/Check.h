#pragma once

#include "tools/level-check/solver/Solver.h"

namespace LevelCheck {

struct Verdict {
    bool IsSound = false;
    /// "solved in 12 moves, 3 of them set-up moves", or what is wrong.
    std::string Text;
    std::vector<Move> Moves;
};

/// Reads a level file's text, looks for the mistakes that the game would pass over in silence, and solves it.
Verdict Check(std::string_view json, const std::shared_ptr<const GameplayConfig>& config, SearchBounds bounds = {});

/// "layer 1, block 7: (0,1) (1,1)", with " set-up" after the block's id for such a move.
std::string ToString(const Move& move);

} // namespace LevelCheck
