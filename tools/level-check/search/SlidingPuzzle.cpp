/*
 * Works out where pieces can stand and slide, with sets of places held as bits of a 128-bit
 * number. A piece's place is the shift applied to its shape, so overlaps and steps become shifts
 * and masks over many places at once. Reach floods the free places from where a piece stands, and
 * OpenGoals, CanAnyLeave and Route build on it.
 */
#include "tools/level-check/search/SlidingPuzzle.h"

#include <algorithm>
#include <array>
#include <bit>

namespace LevelCheck {

int LowestCell(Cells cells) {
    const auto low = std::uint64_t(cells);
    // Counts in two halves of 64 bits: for bit 70 the low half is empty, and the upper gives 64 +
    // 6.
    return low ? std::countr_zero(low) : 64 + std::countr_zero(std::uint64_t(cells >> 64));
}

SlidingPuzzle::SlidingPuzzle(int width, int height) : Width(width) {
    for (int row = 0; row < height; ++row) {
        _firstColumn |= CellAt(row * width);
        _lastColumn |= CellAt(row * width + width - 1);
    }
}

Cells SlidingPuzzle::Occupied(State state) const {
    Cells occupied = 0;
    for (std::size_t piece = 0; piece < state.size(); ++piece) {
        occupied |= Pieces[piece].Shape << state[piece];
    }
    return occupied;
}

Cells SlidingPuzzle::FreePlaces(const Piece& piece, Cells others) const {
    Cells blocked = 0;
    for (Cells rest = piece.Shape; rest; rest &= rest - 1) {
        // For one cell of the shape, the shift gives the places at which that cell would hit
        // something. A shape of cells 0 and 1 with another piece on cell 5 is blocked at 5 and at
        // 4.
        blocked |= others >> LowestCell(rest);
    }
    return piece.Places & ~blocked;
}

Cells SlidingPuzzle::Widen(Cells places) const {
    // Without the masks a step would wrap into the next row: on a board 4 wide, cell 3 shifted by
    // one is cell 4, the start of the row below.
    const Cells sideways = (places & ~_lastColumn) << 1 | (places & ~_firstColumn) >> 1;
    // Shifting a 128-bit number by 128 is undefined, hence the test. Steps past the last row are
    // not cut off here, so callers mask the result with places on the board.
    return places | sideways | (Width < MaxCells ? places << Width | places >> Width : 0);
}

Cells SlidingPuzzle::Flood(Cells from, Cells open) const {
    for (Cells before = 0; before != from;) {
        before = from;
        from |= Widen(from) & open;
    }
    return from;
}

Cells SlidingPuzzle::Others(State state, Cells occupied, std::size_t piece) const {
    return occupied ^ Pieces[piece].Shape << state[piece];
}

Cells SlidingPuzzle::Reach(State state, Cells occupied, std::size_t piece) const {
    return Flood(CellAt(state[piece]), FreePlaces(Pieces[piece], Others(state, occupied, piece)));
}

Cells SlidingPuzzle::OpenGoals(State state, Cells occupied, std::size_t piece) const {
    const Cells others = Others(state, occupied, piece);
    Cells goals = 0;
    for (const Piece::Goal& goal : Pieces[piece].Goals) {
        // Tests the goals before the costlier flood, which is skipped when none is open.
        if (!((goal.Clear | Pieces[piece].Shape << goal.Place) & others)) {
            goals |= CellAt(goal.Place);
        }
    }
    return goals ? goals & Reach(state, occupied, piece) : 0;
}

bool SlidingPuzzle::CanAnyLeave(State state) const {
    const Cells occupied = Occupied(state);
    for (std::size_t piece = 0; piece < state.size(); ++piece) {
        if (OpenGoals(state, occupied, piece)) {
            return true;
        }
    }
    return false;
}

std::vector<int> SlidingPuzzle::Route(State state, std::size_t piece, Cells targets) const {
    const Cells open = Reach(state, Occupied(state), piece);
    const auto canStep = [&](int from, int to) {
        return to >= 0 && to < MaxCells && (Widen(CellAt(from)) & open & CellAt(to));
    };

    // Breadth first over straight slides, so that the first target met is one with the fewest turns.
    std::array<std::vector<int>, MaxCells> routes;
    std::vector<int> corners{state[piece]};
    routes[state[piece]] = corners;
    for (std::size_t next = 0; next < corners.size(); ++next) {
        const int corner = corners[next];
        if (targets & CellAt(corner)) {
            return routes[corner];
        }
        for (const int step : {1, -1, Width, -Width}) {
            std::vector<int> route = routes[corner];
            for (int place = corner + step; canStep(place - step, place); place += step) {
                route.push_back(place);
                // The first route to a place has the fewest turns and is kept. The run still goes
                // on over such places, since those beyond may be new.
                if (routes[place].empty()) {
                    routes[place] = route;
                    corners.push_back(place);
                }
            }
        }
    }
    return {};
}

} // namespace LevelCheck
