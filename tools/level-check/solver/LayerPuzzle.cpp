/*
 * Turns the current layer of a level into bitmask pieces for the sliding search. Blocks are first
 * gathered into glued groups; groups that cannot be picked up join the obstacles as fixed cells,
 * and each remaining group becomes one piece with its shape, the places where it fits and the
 * goals from which one of its blocks can leave. Other movable pieces are left out of these tables,
 * so a goal carries the cells that must be clear.
 */
#include "tools/level-check/solver/LayerPuzzle.h"

#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"

namespace LevelCheck {

namespace {

bool CanPickUp(const std::shared_ptr<BlockModel>& block) {
    return !block->HasFeature<IBlockBlocker>();
}

/// The seconds until the first of its bombs goes off.
float FuseOf(const BlockModels& group) {
    float fuse = std::numeric_limits<float>::infinity();
    for (const auto& block : group) {
        if (const auto timer = block->GetFeature<IFeatureTimer>()) {
            fuse = std::min(fuse, timer->Remaining());
        }
    }
    return fuse;
}

std::vector<BlockModels> GroupsOf(const LayerModel& layer) {
    std::vector<BlockModels> groups;
    Engine::OrderedSet<int> grouped;
    for (const auto& [id, block] : layer.Blocks()) {
        // Without this check a group of three glued blocks would be listed three times, once from
        // each member.
        if (!grouped.contains(id)) {
            for (const auto& member : groups.emplace_back(GluedGroup(layer, block))) {
                grouped.insert(member->ID());
            }
        }
    }
    // A group without a bomb has an infinite fuse and sorts last: fuses of 30, none and 10 come
    // out as 10, 30, none. Ties keep the layer's order.
    std::ranges::stable_sort(groups, {}, FuseOf);
    return groups;
}

} // namespace

BlockModels GluedGroup(const LayerModel& layer, const std::shared_ptr<BlockModel>& block) {
    BlockModels group{block};
    // Walks by index because the group grows inside the loop, which would invalidate iterators;
    // blocks appended here have their own gum followed in turn.
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const auto& gum : group[next]->GetFeatures<GumFeatureModel>()) {
            for (const auto& partner : gum->Connected()) {
                const auto owner = layer.TryGetBlock(partner->OwnerID());
                // Skips a partner whose block is not on the layer, and one already gathered,
                // without which two blocks glued to each other would be added forever.
                if (owner && std::ranges::count(group, owner) == 0) {
                    group.push_back(owner);
                }
            }
        }
    }
    return group;
}

LayerPuzzle::LayerPuzzle(const LevelModel& level)
    : _level(level), _layer(level.Layer()), _puzzle(level.Width(), level.Height()) {
    Cells fixed = 0;
    for (const Tile obstacle : _layer.Obstacles()) {
        fixed |= CellOf(obstacle);
    }
    std::vector<BlockModels> movable;
    for (BlockModels& group : GroupsOf(_layer)) {
        // Refuses a group with a tile off the board as well as one with no tiles. The later
        // dereferences of `CellsOf(group)` and the search for its lowest cell rely on this.
        if (CellsOf(group).value_or(0) == 0) {
            throw Engine::ArgumentError("Block {} is not on the board", group.front()->ID());
        }
        // One block that can be picked up is enough to move the whole group.
        if (std::ranges::any_of(group, CanPickUp)) {
            movable.push_back(std::move(group));
        } else {
            fixed |= *CellsOf(group);
        }
    }
    // Runs after the loop above because `fixed` must hold every immovable group before any piece's
    // places are worked out.
    for (const BlockModels& group : movable) {
        AddPiece(group, fixed);
    }
}

Cells LayerPuzzle::CellOf(Tile tile) const {
    if (!_level.HasCell(tile)) {
        return 0;
    }
    // Counts from the board's first cell, row by row: on a board 6 wide, an offset of (2,1) gives
    // index 8. `TileAt` must list cells in this same order.
    const Tile fromCorner = tile.Subtract(TileAt(0));
    return CellAt(fromCorner.Y * _level.Width() + fromCorner.X);
}

std::optional<Cells> LayerPuzzle::CellsOf(const BlockModels& blocks, Tile shift) const {
    Cells cells = 0;
    for (const auto& block : blocks) {
        for (const Tile tile : block->IterateAllBlockTiles(_level.Config(), block->Position().Add(shift))) {
            if (!_level.HasCell(tile)) {
                // Failing here, rather than dropping the tile, keeps a shifted group from counting
                // as placed while partly over the edge.
                return std::nullopt;
            }
            cells |= CellOf(tile);
        }
    }
    return cells;
}

void LayerPuzzle::AddPiece(const BlockModels& group, Cells fixed) {
    const int start = LowestCell(*CellsOf(group));
    Piece piece;
    // The lowest cell moves to bit 0, so a place is the index where that cell lies: cells 8, 9 and
    // 14 give start 8 and shape bits 0, 1 and 6.
    piece.Shape = *CellsOf(group) >> start;

    for (int place = 0; place < std::ssize(_level.AllCells()); ++place) {
        const Tile shift = TileAt(place).Subtract(TileAt(start));
        const auto cells = CellsOf(group, shift);
        if (!cells || (*cells & fixed)) {
            continue;
        }
        piece.Places |= CellAt(place);
        for (const auto& block : group) {
            // Removing the block's own cells from the group's leaves its glued partners, which
            // move with it and so bar its way like fixed cells.
            const Cells partners = *cells ^ *CellsOf({block}, shift);
            for (const auto& [id, exit] : _layer.Exits()) {
                if (const auto clear = WayOut(*block, shift, *exit, fixed | partners)) {
                    piece.Goals.push_back({place, *clear});
                }
            }
        }
    }
    _puzzle.Pieces.push_back(std::move(piece));
    _puzzle.Start.push_back(std::uint8_t(start));
    // A match exists because the constructor passes in only groups with such a block. Handles,
    // pieces and starts share one index, so they must be appended together.
    _handles.push_back(*std::ranges::find_if(group, CanPickUp));
}

std::optional<Cells> LayerPuzzle::WayOut(const BlockModel& block, Tile shift, const ExitModel& exit,
                                         Cells blocked) const {
    if (!exit.Accepts(block)) {
        return std::nullopt;
    }
    const FigureTiles tiles = block.IterateAllBlockTiles(_level.Config(), block.Position().Add(shift));
    if (!exit.IsReachedBy(tiles)) {
        return std::nullopt;
    }
    Cells way = 0;
    for (const Tile tile : tiles) {
        for (const Tile step : exit.PathFrom(tile)) {
            // Obstacles are looked up by tile too, since `CellOf` gives 0 for a step off the board
            // and the mask alone would miss one there.
            if (_layer.Obstacles().contains(step) || (CellOf(step) & blocked)) {
                return std::nullopt;
            }
            way |= CellOf(step);
        }
    }
    // May be 0, which still means that the block can leave, unlike an empty optional.
    return way;
}

} // namespace LevelCheck
