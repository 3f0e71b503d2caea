/*
 * Decides whether a moved block can leave, then hands the block and its exit to the data part,
 * which collects the block.
 */
#include "kernel/Game.CoreKernel.Tintrove/Processes/ExitProcess.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// One locked step on the path of a single tile is enough to refuse: two tiles with three steps
// each need six unlocked steps.
bool IsPathClear(const LayerModel& layer, const ExitModel& exit, const BlockModel& block, const FigureTiles& tiles) {
    return std::ranges::all_of(tiles, [&](Tile tile) {
        return std::ranges::none_of(exit.PathFrom(tile), [&](Tile step) { return layer.IsLocked(step, &block); });
    });
}

} // namespace

bool ExitProcessBuilder::PrepareForBuild(ILevelObject& levelObject) {
    const auto* move = dynamic_cast<MoveBlockModel*>(&levelObject);
    if (!move) {
        return false;
    }
    _block = move->Block();
    const LayerModel& layer = Level().Layer();
    const FigureTiles tiles = Require(_block).IterateAllBlockTiles(layer.Config());
    for (const auto& [id, exit] : layer.Exits()) {
        // The path walk comes last, so it runs only for exits that are touched and accept the
        // block.
        if (exit->IsReachedBy(tiles) && exit->Accepts(*_block) && IsPathClear(layer, *exit, *_block, tiles)) {
            _exit = exit;
            return true;
        }
    }
    return false;
}

void ExitProcessBuilder::InitializeData(ExitDataProcess& data) {
    data.Block = _block;
    data.Exit = _exit;
}

} // namespace Game::CoreKernel::TintroveCore
