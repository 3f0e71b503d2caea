/*
 * Works out a block's cells from its record's figure and rotation, then places them on the board.
 */
#include "kernel/Game.CoreKernel.Tintrove/Models/BlockModel.h"

namespace Game::CoreKernel::TintroveCore {

FigureTiles BlockModel::IterateAllBlockTiles(const GameplayConfig& config, std::optional<Tile> positionOverride) const {
    const Tile position = positionOverride.value_or(_position);
    FigureTiles tiles;
    for (const Tile cell : IterateAllBlockTilesLocal(config)) {
        // Cell rows count downwards from the top left: at position (2, 3), cell (1, 2) covers tile
        // (3, 1).
        tiles.push_back(position.Add(cell.InvertY()));
    }
    return tiles;
}

FigureTiles BlockModel::IterateAllBlockTilesLocal(const GameplayConfig& config) const {
    return config.GetFigure(Data().Figure()).GetRotation(Data().Rotation()).Cells();
}

} // namespace Game::CoreKernel::TintroveCore
