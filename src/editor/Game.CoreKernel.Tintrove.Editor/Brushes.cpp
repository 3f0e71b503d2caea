/*
 * Turns one click on the board into at most one edit through the shared LevelModelEditor. Each
 * Draw tests its own conditions and does nothing when they fail, so a caller may pass any tile and
 * a null block. Exit brushes work just outside the field, block and obstacle brushes on its free
 * cells, and mechanic brushes on the block picked at the press.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/Brushes.h"

namespace Game::LevelEditor {
namespace {

/// The tile itself outside the field, and the one below it in the bottom row.
std::optional<Tile> ExitTileFor(const LevelModel& level, Tile tile) {
    // With cells from y 0 up, (2, 0) becomes (2, -1), which has no cell and is returned. (2, 3)
    // becomes (2, 2), which is a cell, so the result is empty and the click does nothing.
    const Tile target = level.HasCell(tile) ? tile.Add({0, -1}) : tile;
    return level.HasCell(target) ? std::nullopt : std::optional(target);
}

} // namespace

std::optional<Tile> Brush::CellOf(const BlockModel& block, Tile tile) const {
    const Tile cell = _editor->PointedCell(tile);
    // Blocks are compared by address, so an equal copy of the block would not match.
    return _editor->BlockAt(cell).get() == &block ? std::optional(cell) : std::nullopt;
}

void BlockBrush::Draw(Tile tile, const BlockModel* block) {
    if (LevelModel& level = _editor->Level(); !block && level.HasCell(tile)) {
        _editor->AddBlock(std::make_shared<BlockData>(level.GetNextInstanceId(), tile, _figure, 0, _rotation));
    }
}

void SafeBrush::Draw(Tile tile, const BlockModel* block) {
    if (LevelModel& level = _editor->Level(); !block && level.HasCell(tile)) {
        _editor->AddBlock(std::make_shared<SafeData>(level.GetNextInstanceId(), tile, _x2));
    }
}

void BlockRemoveBrush::Draw(Tile, const BlockModel* block) {
    if (block) {
        _editor->RemoveBlock(*block);
    }
}

void ExitBrush::Draw(Tile tile, const BlockModel*) {
    if (const auto target = ExitTileFor(_editor->Level(), tile); target && !_editor->ExitAt(*target)) {
        // A free exit is added with skin -1, whatever `_skin` holds.
        _editor->AddExitTile(*target, _free ? -1 : _skin, _free);
    }
}

void ExitRemoveBrush::Draw(Tile tile, const BlockModel*) {
    if (const auto target = ExitTileFor(_editor->Level(), tile)) {
        _editor->RemoveExitTile(*target);
    }
}

void ObstaclesBrush::Draw(Tile tile, const BlockModel*) {
    if (!_editor->Level().HasCell(tile) || _editor->BlockAt(tile)) {
        return;
    }
    if (_editor->Layer().Obstacles().contains(tile)) {
        _editor->RemoveObstacle(tile);
    } else {
        _editor->AddObstacle(tile);
    }
}

void MechanicBrush::Draw(Tile, const BlockModel* block) {
    if (block && _mechanic->CanJoin(*block) && (_mechanic->SafeAllowed || !Is<SafeModel>(*block))) {
        _editor->AddBlockFeature(*block, *_mechanic);
    }
}

// Unlike MechanicBrush, it ignores SafeAllowed, and the release must be on a cell of the picked
// block, because the gum goes to that one cell.
void GumMechanicBrush::Draw(Tile tile, const BlockModel* block) {
    if (const auto cell = block ? CellOf(*block, tile) : std::nullopt; cell && _mechanic->CanJoin(*block)) {
        _editor->AddGumBlockFeature(*block, *cell);
    }
}

void MechanicRemoveBrush::Draw(Tile tile, const BlockModel* block) {
    if (const auto cell = block ? CellOf(*block, tile) : std::nullopt) {
        _editor->RemoveBlockFeature(*block, *cell);
    }
}

} // namespace Game::LevelEditor
