/*
 * Makes the levels that the benchmarks play. One board is built cell by cell, the other is picked
 * from the shipped levels, and `Prolonged` turns such a level into the text that the game is
 * given.
 */
#include "bench/FullBoard.h"

#include "engine/assets/Assets.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/FeatureData.h"

namespace Bench {

using namespace Game::CoreKernel::TintroveCore;

std::shared_ptr<LevelData> FullBoard() {
    auto level = std::make_shared<LevelData>();
    LayerData& layer = level->AddLayer();
    for (int id = 0; id < level->Width * level->Height; ++id) {
        // Row by row from the top left: on a board 6 wide, id 0 lies at (-3, 3) and id 8 at (-1,
        // 2).
        const Tile tile{id % level->Width - 3, 3 - id / level->Width};
        layer.Blocks.push_back(std::make_shared<BlockData>(id, tile));
        if (id < level->Width) {
            layer.Exits.push_back(std::make_shared<ExitData>(id, tile.Add({0, 1}), 0, 1));
        }
        const std::array<std::shared_ptr<FeatureData>, 6> mechanics = {
            nullptr, std::make_shared<LockFeatureData>(id, id), std::make_shared<FreezeFeatureData>(id, id, 9),
            nullptr, std::make_shared<GumFeatureData>(id, id),  std::make_shared<BombFeatureData>(id, id, 30)};
        // By the remainder, id 8 takes slot 2, a freeze, and id 9 slot 3, which is null and adds
        // nothing.
        if (const auto mechanic = id == 0 ? std::make_shared<KeyFeatureData>(id, id) : mechanics[id % 6]) {
            layer.Features.push_back(mechanic);
        }
    }
    return level;
}

std::shared_ptr<LevelData> FullestShippedLevel() {
    std::shared_ptr<LevelData> fullest;
    for (const std::string& address : Engine::Assets::List("levels")) {
        const auto level = LevelData::Parse(Engine::Assets::Load<Engine::TextAsset>(address)->Text);
        for (const auto& layer : level->Layers) {
            // `fullest` has one layer, so `Layer(0)` is the best so far; a tie keeps the earlier
            // one.
            if (!fullest || layer->BlocksCount() > fullest->Layer(0).BlocksCount()) {
                fullest = std::make_shared<LevelData>(*level);
                fullest->Layers = {layer};
            }
        }
    }
    return fullest;
}

std::string Prolonged(LevelData& level) {
    // Changes the level that is passed in, not a copy.
    level.Time = 600;
    for (const auto& feature : level.Layer(0).Features) {
        if (auto* bomb = dynamic_cast<BombFeatureData*>(feature.get())) {
            bomb->SetTimer(99);
        }
    }
    return level.ToJson();
}

} // namespace Bench
