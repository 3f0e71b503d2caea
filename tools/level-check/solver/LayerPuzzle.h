#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"
#include "tools/level-check/search/SlidingPuzzle.h"

namespace LevelCheck {

using namespace Game::CoreKernel::TintroveCore;

/// The block, and then every block on the layer that is glued to it, directly or not.
BlockModels GluedGroup(const LayerModel& layer, const std::shared_ptr<BlockModel>& block);

/// The current layer of a level as a sliding puzzle. Pieces that carry a bomb come first.
class LayerPuzzle {
public:
    /// The board has at most `MaxCells` cells, and its blocks lie on it without overlapping.
    explicit LayerPuzzle(const LevelModel& level);

    const SlidingPuzzle& Puzzle() const { return _puzzle; }
    /// A block of the piece that the player can pick up.
    const std::shared_ptr<BlockModel>& HandleOf(std::size_t piece) const { return _handles[piece]; }
    Tile TileAt(int index) const { return _level.AllCells()[index]; }

private:
    /// None unless all lie on the board.
    std::optional<Cells> CellsOf(const BlockModels& blocks, Tile shift = {}) const;
    Cells CellOf(Tile tile) const;
    void AddPiece(const BlockModels& group, Cells fixed);
    /// The cells that must be free for the block to leave; none if it cannot, whatever the other pieces do.
    std::optional<Cells> WayOut(const BlockModel& block, Tile shift, const ExitModel& exit, Cells blocked) const;

    const LevelModel& _level;
    const LayerModel& _layer;
    SlidingPuzzle _puzzle;
    BlockModels _handles;
};

} // namespace LevelCheck
