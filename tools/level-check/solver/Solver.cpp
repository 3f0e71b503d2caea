/*
 * Solves a level by playing a copy of it: a search picks the slides, and the rules processor
 * decides what they do to the board. Player goes through the layers in order and, for each block
 * to free, builds a new LayerPuzzle from the model, searches it and drags pieces along their
 * routes. Each drag changes the model that the next puzzle is built from, so the rules' effects
 * feed back into the search.
 */
#include "tools/level-check/solver/Solver.h"

#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"
#include "tools/level-check/solver/LayerPuzzle.h"

namespace LevelCheck {

using namespace Game;
using namespace Game::CoreKernel;

namespace {

/// A record holds neither how far a freeze has thawed, nor that a gum has lost its partners.
void CarryOverMechanics(const LayerModel& original, LayerModel& copy) {
    for (const auto& freeze : copy.GetFeatures<FreezeFeatureModel>()) {
        freeze->SetClaimedAmount(original.TryGetFeature<FreezeFeatureModel>(freeze->ID())->ClaimedAmount());
    }
    // A gum whose group in the original is just its owner holds nothing, so the copy drops it. The
    // remaining gums are initialized in a second pass, when the layer no longer has the dropped
    // ones.
    for (const auto& gum : copy.GetFeatures<GumFeatureModel>()) {
        if (GluedGroup(original, original.TryGetBlock(gum->OwnerID())).size() == 1) {
            copy.RemoveFeature(gum);
        }
    }
    for (const auto& gum : copy.GetFeatures<GumFeatureModel>()) {
        gum->Initialize(copy);
    }
}

std::shared_ptr<LevelModel> CopyOf(const LevelModel& level) {
    auto copy = std::make_shared<LevelModel>();
    copy->SetData(level.GetData(), 0);
    copy->SetConfig(Share(&level.Config()));
    copy->LoadLayers();
    for (std::size_t index = 0; index < level.Layers().size(); ++index) {
        CarryOverMechanics(*level.Layers()[index], *copy->Layers()[index]);
    }
    return copy;
}

class Player {
public:
    Player(const LevelModel& level, SearchBounds bounds)
        : _level(CopyOf(level)),
          _rules(ProcessorFactory::Create(Mode::Simulate, nullptr, *_level, nullptr)),
          _bounds(bounds),
          _solution{.Layer = level.LayerIndex()} {}

    // Starts at the layer the level stands on. A failed search returns at once, keeping the moves
    // so far and the layer it stopped on.
    Solution PlayToEnd() {
        for (; _solution.Layer < std::ssize(_level->Layers()); ++_solution.Layer) {
            _level->SetLayer(_solution.Layer);
            _level->Layer().Switch();
            while (!_level->Layer().HasOnlySafes()) {
                _solution.Result = FreeOneBlock();
                if (_solution.Result != Outcome::Solved) {
                    return _solution;
                }
            }
        }
        return _solution;
    }

private:
    Outcome FreeOneBlock() {
        const LayerPuzzle layer(*_level);
        const SlidingPuzzle& puzzle = layer.Puzzle();
        const SearchResult setUp = FindSetUp(puzzle, _bounds);
        if (setUp.Result != Outcome::Solved) {
            return setUp.Result;
        }

        std::vector<std::uint8_t> state = puzzle.Start;
        // Each route depends on where the pieces stand by then, so the state has to follow every
        // drag.
        for (const auto [piece, to] : setUp.Slides) {
            Drag(layer, piece, puzzle.Route(state, piece, CellAt(to)));
            state[piece] = to;
        }
        // One piece is freed per call. Once it has left, the puzzle no longer matches the layer,
        // hence the break.
        for (std::size_t piece = 0; piece < state.size(); ++piece) {
            if (const Cells goals = puzzle.OpenGoals(state, puzzle.Occupied(state), piece)) {
                Drag(layer, piece, puzzle.Route(state, piece, goals));
                break;
            }
        }
        // Stops PlayToEnd from repeating a round that took nothing off the board.
        if (_solution.Moves.back().IsSetUp) {
            throw StateError("The rules kept block {}, which the search had freed", _solution.Moves.back().BlockId);
        }
        return Outcome::Solved;
    }

    /// As the game's input does it: the rules are asked on the press, at every step and on the release.
    void Drag(const LayerPuzzle& puzzle, std::size_t piece, const std::vector<int>& route) {
        LayerModel& layer = _level->Layer();
        const auto& block = puzzle.HandleOf(piece);
        Move move{.Layer = _solution.Layer, .BlockId = block->ID(), .IsSetUp = true};

        // The first step is zero, which makes it the press: places at (2,3), (3,3), (3,4) give
        // steps (0,0), (1,0), (0,1).
        int previous = route.front();
        for (const int place : route) {
            const Tile step = puzzle.TileAt(place).Subtract(puzzle.TileAt(std::exchange(previous, place)));
            layer.MoveBlocks(GluedGroup(layer, block),
                             [&](const BlockModel& moved) { return moved.Position().Add(step); });
            // Recorded before the rules are asked, as they may take the block away.
            move.Path.push_back(*block->IterateAllBlockTiles(layer.Config()).begin());
            // One departure at any step, even of a glued partner, clears the flag for the whole
            // drag.
            move.IsSetUp &= !AskRules(block);
        }
        if (layer.HasBlock(block->ID())) {
            AskRules(block);
        }
        _solution.Moves.push_back(std::move(move));
    }

    /// Whether a block has left.
    bool AskRules(const std::shared_ptr<BlockModel>& held) {
        bool left = false;
        for (const auto& block : GluedGroup(_level->Layer(), held)) {
            // The rules run for every block of the group, even after one has left, since |= does
            // not short-circuit.
            left |= _rules->Process(_move.UpdateBlock(block));
        }
        return left;
    }

    // Must stay declared before _rules, which is created from it: members are initialized in this
    // order.
    const std::shared_ptr<LevelModel> _level;
    const std::unique_ptr<FeatureProcessor> _rules;
    const SearchBounds _bounds;
    MoveBlockModel _move;
    Solution _solution;
};

} // namespace

int Solution::SetUpMoves() const {
    return int(std::ranges::count_if(Moves, &Move::IsSetUp));
}

Solution Solve(const LevelModel& level, SearchBounds bounds) {
    // A level of exactly MaxCells is still played; a larger one is given up with no moves, before
    // anything is copied.
    if (level.AllCells().size() > MaxCells) {
        return {.Result = Outcome::GaveUp, .Layer = level.LayerIndex()};
    }
    return Player(level, bounds).PlayToEnd();
}

} // namespace LevelCheck
