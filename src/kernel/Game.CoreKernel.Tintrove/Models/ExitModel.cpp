/*
 * Places an exit against the border of the board and decides which blocks may leave through it.
 * Update derives the side and the tile lists from the record and the board. FitsBoard and
 * IsReachedBy read only those lists, so Update has to run before them, and again when the record
 * or the board size changes.
 */
#include "kernel/Game.CoreKernel.Tintrove/Models/ExitModel.h"

#include "kernel/Game.CoreKernel.Tintrove/Features/FreeExitFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

struct Side {
    ExitDirection Direction;
    Tile Outwards;
    Tile Along;
};

// The first side whose inward neighbour is a cell wins. On columns -3 to 2, an exit in column -4
// finds column -3 and is Left, while one diagonal to a corner finds no cell and is Invalid.
Side SideOf(Tile position, const LevelModel& level) {
    constexpr std::array<Side, 4> sides = {{
        {ExitDirection::Left, {-1, 0}, {0, 1}},
        {ExitDirection::Bottom, {0, -1}, {1, 0}},
        {ExitDirection::Right, {1, 0}, {0, 1}},
        {ExitDirection::Top, {0, 1}, {1, 0}},
    }};
    for (const Side& side : sides) {
        if (level.HasCell(position.Subtract(side.Outwards))) {
            return side;
        }
    }
    return {ExitDirection::Invalid, {0, 0}, {0, 1}};
}

} // namespace

void ExitModel::Update(const LevelModel& level) {
    const Side side = SideOf(Data().Position(), level);
    _direction = side.Direction;
    _outwards = side.Outwards;
    _along = side.Along;

    _sideTiles.clear();
    _sideInnerTiles.clear();
    _backTiles.clear();
    // One tile more than any board is long is enough to show that an exit does not fit.
    const int size = std::min(Data().Size(), GameplayConstants::MaxBoardSide + 1);
    for (int i = 0; i < size; ++i) {
        _sideTiles.push_back(Data().Position().Add(_along.Scale(i)));
        _sideInnerTiles.push_back(_sideTiles.back().Subtract(_outwards));
        std::ranges::copy(PathFrom(_sideInnerTiles.back()), std::back_inserter(_backTiles));
    }
}

bool ExitModel::FitsBoard(const LevelModel& level) const {
    const auto isCell = [&](Tile tile) { return level.HasCell(tile); };
    return std::ranges::none_of(_sideTiles, isCell) && std::ranges::all_of(_sideInnerTiles, isCell);
}

bool ExitModel::Accepts(const BlockModel& block) const {
    return !Is<SafeModel>(block) && (Data().Color() == block.Data().Skin() || HasFeature<FreeExitFeatureModel>());
}

bool ExitModel::IsReachedBy(const FigureTiles& tiles) const {
    const auto touches = [&](Tile tile) { return std::ranges::count(_sideInnerTiles, tile) > 0; };
    // Each tile slides the full Depth. With a Depth of 3, a tile two cells behind the inner row
    // still lands on the exit's own tile, but one three behind, or beside the exit, misses the
    // list.
    const auto lands = [&](Tile tile) { return std::ranges::count(_backTiles, PathFrom(tile).back()) > 0; };
    return std::ranges::any_of(tiles, touches) && std::ranges::all_of(tiles, lands);
}

std::array<Tile, ExitModel::Depth> ExitModel::PathFrom(Tile tile) const {
    std::array<Tile, Depth> path;
    for (Tile& step : path) {
        step = tile = tile.Add(_outwards);
    }
    return path;
}

} // namespace Game::CoreKernel::TintroveCore
