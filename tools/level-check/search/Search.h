#pragma once

#include "tools/level-check/search/SlidingPuzzle.h"

namespace LevelCheck {

enum class Outcome {
    Solved,
    /// Every arrangement that can be reached was tried.
    Unsolvable,
    /// The bound was reached first.
    GaveUp,
};

/// In arrangements of the board, for each block that has to be freed.
struct SearchBounds {
    /// Up to here the search is breadth first, and finds the fewest moves.
    std::size_t Exact = 150'000;
    /// Then it starts again, and follows what looks promising.
    std::size_t Guided = 2'000'000;
};

struct Slide {
    std::uint8_t Piece;
    std::uint8_t To;
};

struct SearchResult {
    Outcome Result;
    std::vector<Slide> Slides;
};

/// Looks for slides after which some piece can reach a goal.
SearchResult FindSetUp(const SlidingPuzzle& puzzle, SearchBounds bounds);

} // namespace LevelCheck
