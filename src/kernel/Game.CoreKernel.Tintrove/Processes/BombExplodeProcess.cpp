/*
 * Runs a bomb's explosion: the builder takes the bomb out of the explosion object, and the data
 * part then clears the bomb's block, its neighbours on the current layer and one safe.
 */
#include "kernel/Game.CoreKernel.Tintrove/Processes/BombExplodeProcess.h"

namespace Game::CoreKernel::TintroveCore {

void BombExplodeDataProcess::Process(ProcessingContext&) {
    ExplodedBlocks.clear();
    const LayerModel& layer = Level().Layer();
    const auto owner = layer.TryGetBlock(Bomb->OwnerID());
    if (!owner) {
        return;
    }
    // The owner goes without the blocker test that its neighbours face below.
    Vanish(owner);
    for (const Tile tile : owner->IterateAllBlockTiles(layer.Config())) {
        for (const Tile around : tile.GetAround()) {
            // A block beside several of these tiles is looked up several times, so keeping it
            // single in ExplodedBlocks relies on VanishBlock hiding it from TryGetBlock.
            if (const auto block = layer.TryGetBlock(around); block && !block->HasFeature<IVanishingBlocker>()) {
                Vanish(block);
            }
        }
    }
    ClearSafe();
}

void BombExplodeDataProcess::Vanish(const std::shared_ptr<BlockModel>& block) {
    ExplodedBlocks.push_back(block);
    Level().Layer().VanishBlock(*block);
    Credit(AssetKeys::Block, *block);
}

void BombExplodeDataProcess::ClearSafe() {
    const auto& layers = Level().Layers();
    // Searches from the last layer back and stops at the first safe, which is removed without
    // credit.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const auto safe = (*layer)->TryGetSafe()) {
            (*layer)->RemoveBlock(*safe);
            if (layer->get() == &Level().Layer()) {
                ExplodedBlocks.push_back(safe);
            }
            return;
        }
    }
}

bool BombExplodeProcessBuilder::PrepareForBuild(ILevelObject& levelObject) {
    const auto* explosion = dynamic_cast<BombExplosionModel*>(&levelObject);
    _bomb = explosion ? explosion->Bomb() : nullptr;
    return _bomb != nullptr;
}

} // namespace Game::CoreKernel::TintroveCore
