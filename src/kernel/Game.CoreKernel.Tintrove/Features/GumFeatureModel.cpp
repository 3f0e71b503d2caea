/*
 * Finds which gummed blocks touch at glued cells, and trims glued cells that a figure lacks.
 * Initialize stores weak links to the partners, and Connected later returns those that still
 * exist.
 */
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"

#include "kernel/Game.CoreKernel.Tintrove/Models/LayerModel.h"

namespace Game::CoreKernel::TintroveCore {

std::vector<std::shared_ptr<GumFeatureModel>> GumFeatureModel::Connected() const {
    std::vector<std::shared_ptr<GumFeatureModel>> partners;
    for (const auto& partner : _connected) {
        if (partner) {
            partners.push_back(partner.Lock());
        }
    }
    return partners;
}

void GumFeatureModel::Initialize(const LayerModel& layer) {
    // Makes a repeated call start afresh instead of keeping old partners.
    _connected.clear();
    const auto owner = layer.TryGetBlock(OwnerID());
    if (!owner) {
        return;
    }
    for (const Tile glued : Tiles()) {
        // Figure rows run downwards and board rows upwards, hence InvertY. With the owner at (2,
        // 3), glued cell (1, 1) lies on tile (3, 2), whose right neighbour is (4, 2).
        for (const Tile beside : owner->Position().Add(glued.InvertY()).GetNeighbor()) {
            const auto block = layer.TryGetBlock(beside);
            const auto gum = block && block != owner ? block->GetFeature<GumFeatureModel>() : nullptr;
            // The same conversion backwards: tile (4, 2) of a block at (4, 3) is its cell (0, 1).
            // Both sides must be glued there, or the blocks do not join.
            if (gum && std::ranges::count(gum->Tiles(), beside.Subtract(block->Position()).InvertY()) > 0) {
                _connected.insert(gum);
            }
        }
    }
}

void GumFeatureModel::ValidateTiles(const LayerModel& layer) {
    const auto owner = layer.TryGetBlock(OwnerID());
    if (!owner) {
        return;
    }
    const FigureTiles cells = owner->IterateAllBlockTilesLocal(layer.Config());
    // Loops over a copy, because RemoveTile erases from the very vector that Tiles refers to.
    for (const Tile tile : std::vector(Tiles())) {
        if (!cells.contains(tile)) {
            RemoveTile(tile);
        }
    }
}

} // namespace Game::CoreKernel::TintroveCore
