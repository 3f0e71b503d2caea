#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace LevelCheck {

/// A set of cells: bit `row * width + column`.
using Cells = unsigned __int128;

inline constexpr int MaxCells = 128;

constexpr Cells CellAt(int index) {
    return Cells(1) << index;
}

/// The set may not be empty.
int LowestCell(Cells cells);

/// What moves as one: a block, or several that are glued together. Its place is that of its lowest cell.
struct Piece {
    struct Goal {
        int Place;
        /// No other piece may stand on these.
        Cells Clear;

        bool operator==(const Goal&) const = default;
    };

    /// At place 0.
    Cells Shape = 0;
    /// Where it fits between the walls and what never moves.
    Cells Places = 0;
    /// Where a block of it leaves the board.
    std::vector<Goal> Goals;

    bool operator==(const Piece&) const = default;
};

/// A board between one block's leaving and the next, reduced to what a search needs.
struct SlidingPuzzle {
    /// The place of each piece.
    using State = std::span<const std::uint8_t>;

    SlidingPuzzle(int width, int height);

    Cells Occupied(State state) const;
    /// Where the piece would not overlap `others`.
    Cells FreePlaces(const Piece& piece, Cells others) const;
    /// The places one step from these, and these themselves.
    Cells Widen(Cells places) const;
    /// The places that can be slid to from `from` without leaving `open`.
    Cells Flood(Cells from, Cells open) const;

    // `occupied` is that of the whole state.
    Cells Others(State state, Cells occupied, std::size_t piece) const;
    Cells Reach(State state, Cells occupied, std::size_t piece) const;
    /// The places within its reach from which the piece leaves.
    Cells OpenGoals(State state, Cells occupied, std::size_t piece) const;
    bool CanAnyLeave(State state) const;

    /// The places from the piece's own to one of `targets`, step by step, with as few turns as can be.
    std::vector<int> Route(State state, std::size_t piece, Cells targets) const;

    int Width;
    std::vector<Piece> Pieces;
    std::vector<std::uint8_t> Start;

private:
    Cells _firstColumn = 0;
    Cells _lastColumn = 0;
};

} // namespace LevelCheck
