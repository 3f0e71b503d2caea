/*
 * Searches for slides that bring some piece to where it can leave the board. A breadth-first
 * search comes first, and when it passes its bound, a best-first search starts afresh and its
 * answer is then pruned. Both grow a SearchTree, which stores each new arrangement once, with its
 * parent, and tells arrangements apart by a key made of random numbers. Nodes are numbered in the
 * order they are found, and the searches and the ranking refer to them by that number.
 */
#include "tools/level-check/search/Search.h"

#include <algorithm>
#include <array>
#include <queue>
#include <random>
#include <tuple>
#include <utility>

namespace LevelCheck {

namespace {

using State = SlidingPuzzle::State;

/// A set of random 64-bit keys, by open addressing.
class KeySet {
public:
    /// False when it was there already.
    bool Insert(std::uint64_t key) {
        // Counts the key before knowing whether it is new, and takes that back below for a
        // duplicate. The table stays at most half full, so a probe always meets an empty slot: of
        // 256 slots, 128 are used, and the next insertion grows it to 1024.
        if (++_size * 2 > _slots.size()) {
            Grow();
        }
        // Zero marks an empty slot, so the lowest bit is set in whatever is stored. Keys that
        // differ in that bit alone count as one.
        std::uint64_t& slot = SlotOf(key | 1);
        const bool isNew = std::exchange(slot, key | 1) == 0;
        _size -= !isNew;
        return isNew;
    }

private:
    std::uint64_t& SlotOf(std::uint64_t key) {
        // The mask needs a power of two, which 256 times any number of fours is. The shift skips
        // the bit that is the same in every stored key.
        std::size_t index = (key >> 1) & (_slots.size() - 1);
        while (_slots[index] != 0 && _slots[index] != key) {
            index = (index + 1) & (_slots.size() - 1);
        }
        return _slots[index];
    }

    void Grow() {
        // The new table is in place before the loop starts, so SlotOf already probes the larger
        // one while the old keys are moved over.
        for (const std::uint64_t key : std::exchange(_slots, std::vector<std::uint64_t>(_slots.size() * 4))) {
            if (key != 0) {
                SlotOf(key) = key;
            }
        }
    }

    std::vector<std::uint64_t> _slots = std::vector<std::uint64_t>(256);
    std::size_t _size = 0;
};

/// The arrangements met so far, and how each was first reached. Swapping two equal pieces makes no new arrangement.
class SearchTree {
public:
    explicit SearchTree(const SlidingPuzzle& puzzle) : _puzzle(puzzle), _states(puzzle.Start) {
        std::mt19937_64 random;
        std::uint64_t key = 0;
        for (std::size_t piece = 0; piece < puzzle.Pieces.size(); ++piece) {
            const std::size_t twin = std::ranges::find(puzzle.Pieces, puzzle.Pieces[piece]) - puzzle.Pieces.begin();
            std::ranges::generate(_placeKeys.emplace_back(), std::ref(random));
            // Equal pieces share the keys of the first of them. As XOR ignores order, two equal
            // pieces that trade places leave the arrangement's key as it was.
            _placeKeys[piece] = _placeKeys[twin];
            key ^= _placeKeys[piece][puzzle.Start[piece]];
        }
        _nodes.push_back({key, 0, {}, 0});
        _seen.Insert(key);
    }

    std::size_t Size() const { return _nodes.size(); }
    int Depth(std::size_t node) const { return _nodes[node].Depth; }
    // A view into `_states`, which Add may reallocate: ask for it again after adding a node rather
    // than keeping it.
    State StateOf(std::size_t node) const { return State(_states).subspan(node * PieceCount(), PieceCount()); }

    /// Adds the new arrangements that are one slide from `node`. Stops and gives true when `visit` does.
    template <class Visit>
    bool Expand(std::size_t node, Visit visit) {
        const Cells occupied = _puzzle.Occupied(StateOf(node));
        for (std::size_t piece = 0; piece < PieceCount(); ++piece) {
            // One slide takes a piece any distance within its reach. That reach includes the place
            // where it stands, but this gives the parent's key again, so Add turns it down.
            for (Cells places = _puzzle.Reach(StateOf(node), occupied, piece); places; places &= places - 1) {
                if (Add(node, {std::uint8_t(piece), std::uint8_t(LowestCell(places))}) && visit(Size() - 1)) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<Slide> SlidesToNewest() const {
        std::vector<Slide> slides;
        // Walks from the newest node up to the start, which is node 0. This is the solution just
        // after Expand has stopped with true, since the accepted node is then the last one added.
        for (std::size_t node = Size() - 1; node != 0; node = _nodes[node].Parent) {
            slides.insert(slides.begin(), _nodes[node].Last);
        }
        return slides;
    }

private:
    struct Node {
        std::uint64_t Key;
        std::uint32_t Parent;
        Slide Last;
        std::uint16_t Depth;
    };

    std::size_t PieceCount() const { return _puzzle.Pieces.size(); }

    bool Add(std::size_t parent, Slide slide) {
        const auto& keys = _placeKeys[slide.Piece];
        // Takes out the key of the old place and puts in that of the new one, so the cost does not
        // grow with the number of pieces.
        const std::uint64_t key = _nodes[parent].Key ^ keys[StateOf(parent)[slide.Piece]] ^ keys[slide.To];
        if (!_seen.Insert(key)) {
            return false;
        }
        const std::size_t end = _states.size();
        _states.resize(end + PieceCount());
        // The parent's places are looked up after the resize, which may have moved them.
        std::ranges::copy(StateOf(parent), &_states[end]);
        _states[end + slide.Piece] = slide.To;
        _nodes.push_back({key, std::uint32_t(parent), slide, std::uint16_t(_nodes[parent].Depth + 1)});
        return true;
    }

    const SlidingPuzzle& _puzzle;
    std::vector<std::array<std::uint64_t, MaxCells>> _placeKeys;
    std::vector<Node> _nodes;
    std::vector<std::uint8_t> _states;
    KeySet _seen;
};

SearchResult SearchExactly(const SlidingPuzzle& puzzle, std::size_t bound) {
    SearchTree tree(puzzle);
    // The tree grows while this loop walks it. Nodes stand in order of depth, so the first
    // arrangement that frees a piece has the fewest slides. The start itself is not tested here,
    // since FindSetUp has done that.
    for (std::size_t node = 0; node < tree.Size(); ++node) {
        if (tree.Size() > bound) {
            return {Outcome::GaveUp, {}};
        }
        if (tree.Expand(node, [&](std::size_t child) { return puzzle.CanAnyLeave(tree.StateOf(child)); })) {
            return {Outcome::Solved, tree.SlidesToNewest()};
        }
    }
    return {Outcome::Unsolvable, {}};
}

/// The fewest places at which other pieces stand in this one's way to a goal; `MaxCells` when it has no way at all.
int Hindrance(const SlidingPuzzle& puzzle, State state, Cells occupied, std::size_t index) {
    const Piece& piece = puzzle.Pieces[index];
    Cells goals = 0;
    for (const Piece::Goal& goal : piece.Goals) {
        goals |= CellAt(goal.Place);
    }
    const Cells open = goals ? puzzle.FreePlaces(piece, puzzle.Others(state, occupied, index)) : 0;
    Cells reach = CellAt(state[index]);
    // Each round first floods the open places at no cost, then takes one step that may enter a
    // place blocked by other pieces, but not by walls. With places 0, 1 and 2 in a row, the piece
    // at 0, the goal at 2 and another piece in the way at 1, the second round reaches the goal and
    // the result is 1.
    for (int hindrance = 0; goals; ++hindrance) {
        reach = puzzle.Flood(reach, open);
        if (reach & goals) {
            return hindrance;
        }
        if (std::exchange(reach, puzzle.Widen(reach) & piece.Places) == reach) {
            break;
        }
    }
    return MaxCells;
}

/// Ranks arrangements: first those that put a piece somewhere new for their hindrance, so that the search does not
/// drown in shuffles of one idea; then those in which a piece is least hindered; then the shallow ones.
class Guide {
public:
    using Rank = std::tuple<bool, int, int, std::uint32_t>;

    Guide(const SlidingPuzzle& puzzle, const SearchTree& tree)
        : _puzzle(puzzle), _tree(tree), _met(puzzle.Pieces.size() * MaxCells * puzzle.Pieces.size()) {}

    // Call this once for each node, when it is found: it records the arrangement as met, so a
    // second call would no longer find it new. Smaller ranks go first, hence the negated flag, and
    // the node's number at the end lets the queue give the node back.
    Rank RankOf(std::size_t node) {
        const State state = _tree.StateOf(node);
        const Cells occupied = _puzzle.Occupied(state);
        bool novel = false;
        int least = MaxCells;
        for (std::size_t target = 0; target < state.size(); ++target) {
            const int hindrance = Hindrance(_puzzle, state, occupied, target);
            if (hindrance < MaxCells) {
                novel |= Meet(state, target, hindrance);
                least = std::min(least, hindrance);
            }
        }
        return {!novel, least, _tree.Depth(node), std::uint32_t(node)};
    }

private:
    bool Meet(State state, std::size_t target, int hindrance) {
        // With three pieces, hindrance 2 and target 1 the row starts at (2 * 3 + 1) * 3 = 21, and
        // has one entry for each piece.
        Cells* met = &_met[(hindrance * state.size() + target) * state.size()];
        bool novel = false;
        for (std::size_t piece = 0; piece < state.size(); ++piece) {
            novel |= !(met[piece] & CellAt(state[piece]));
            met[piece] |= CellAt(state[piece]);
        }
        return novel;
    }

    const SlidingPuzzle& _puzzle;
    const SearchTree& _tree;
    /// By hindrance, hindered piece and piece: the places where that piece has stood.
    std::vector<Cells> _met;
};

SearchResult SearchGuided(const SlidingPuzzle& puzzle, std::size_t bound) {
    SearchTree tree(puzzle);
    Guide guide(puzzle, tree);
    std::priority_queue<Guide::Rank, std::vector<Guide::Rank>, std::greater<>> waiting;
    const auto visit = [&](std::size_t node) {
        waiting.push(guide.RankOf(node));
        return puzzle.CanAnyLeave(tree.StateOf(node));
    };

    visit(0);
    // No piece has a way to a goal even through the others, and no slide can change that, since
    // the walls stay. This spares a search through every shuffle.
    if (std::get<1>(waiting.top()) == MaxCells) {
        return {Outcome::Unsolvable, {}};
    }
    while (!waiting.empty()) {
        if (tree.Size() > bound) {
            return {Outcome::GaveUp, {}};
        }
        const std::size_t node = std::get<3>(waiting.top());
        waiting.pop();
        if (tree.Expand(node, visit)) {
            return {Outcome::Solved, tree.SlidesToNewest()};
        }
    }
    return {Outcome::Unsolvable, {}};
}

/// Plays those of the slides that are possible, and gives them if that frees a piece.
std::vector<Slide> TryOut(const SlidingPuzzle& puzzle, const std::vector<Slide>& slides) {
    std::vector<std::uint8_t> state = puzzle.Start;
    std::vector<Slide> played;
    for (const Slide slide : slides) {
        const Cells reach = puzzle.Reach(state, puzzle.Occupied(state), slide.Piece);
        // A slide that has become impossible, or that leads to where the piece already is, is left
        // out, and the rest are still tried.
        if ((reach & CellAt(slide.To)) && std::exchange(state[slide.Piece], slide.To) != slide.To) {
            played.push_back(slide);
            if (puzzle.CanAnyLeave(state)) {
                return played;
            }
        }
    }
    return {};
}

void DropNeedlessSlides(const SlidingPuzzle& puzzle, std::vector<Slide>& slides) {
    for (std::size_t index = 0; index < slides.size();) {
        std::vector<Slide> without = slides;
        without.erase(without.begin() + std::ptrdiff_t(index));
        if (auto shorter = TryOut(puzzle, without); !shorter.empty()) {
            slides = std::move(shorter);
            // Starts over, since an earlier slide may have been needed only for the one just
            // dropped. Every success shortens the list, so this ends.
            index = 0;
        } else {
            ++index;
        }
    }
}

} // namespace

SearchResult FindSetUp(const SlidingPuzzle& puzzle, SearchBounds bounds) {
    if (puzzle.CanAnyLeave(puzzle.Start)) {
        return {Outcome::Solved, {}};
    }
    SearchResult result = SearchExactly(puzzle, bounds.Exact);
    if (result.Result == Outcome::GaveUp) {
        result = SearchGuided(puzzle, bounds.Guided);
        // After giving up or finding no solution the list is empty, and this does nothing.
        DropNeedlessSlides(puzzle, result.Slides);
    }
    return result;
}

} // namespace LevelCheck
