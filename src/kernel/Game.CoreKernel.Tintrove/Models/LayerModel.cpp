/*
 * Keeps one layer's live objects under several indexes at once: blocks by id and by cell,
 * mechanics by id, by class and by owning block. Prepare fills them from the record through the
 * same Add methods that later changes use, and each Add or Remove has to touch every index that
 * holds the object. A block's cells follow from its position, so they are cleared before it moves
 * or leaves and filled after it arrives. Switch then sets up the sharing out of collected assets.
 */
#include "kernel/Game.CoreKernel.Tintrove/Models/LayerModel.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

template <class T>
void AddById(LayerModel::ById<T>& all, const std::shared_ptr<T>& object, std::string_view kind) {
    // Callers do this first, so a repeated id throws before any other index has changed.
    if (!all.TryAdd(Require(object).ID(), object)) {
        throw ArgumentError("Two {} of a layer have the id {}", kind, object->ID());
    }
}

// The class of the object itself, not of the interface it is held by. Each list in _featuresByType
// therefore holds a single class, which is why VisitFeatures may leave a list at its first failed
// cast.
const TypeInfo* ClassOf(const IFeature& feature) {
    return &AsObject(&feature)->GetType();
}

} // namespace

void LayerModel::Initialize(std::shared_ptr<const GameplayConfig> config, std::shared_ptr<LayerData> data) {
    _config = std::move(config);
    _data = std::move(data);
}

void LayerModel::Prepare(const LevelModel& level) {
    if (_prepared) {
        return;
    }
    const LayerData& data = GetLayerData();
    for (const auto& block : data.Blocks) {
        AddBlock(Require(block).ToModel());
    }
    for (const auto& record : data.Exits) {
        const auto exit = Require(record).ToModel();
        // FitsBoard judges the tiles that Update works out, so the order matters. The mechanics of
        // an exit that is left out are still added to the layer, but sit on no exit.
        exit->Update(level);
        if (exit->FitsBoard(level)) {
            AddExit(exit);
        }
    }
    // Blocks and exits have to be in place by now, because AddFeature looks up the owner by id to
    // attach the mechanic to it.
    for (const auto& feature : data.Features) {
        AddFeature(Require(feature).ToModel());
    }
    // A second pass, so that each mechanic finds all the others already added. The obstacles of
    // the record are not there yet.
    for (const auto& feature : GetFeatures<IInitializableFeature>()) {
        feature->Initialize(*this);
    }
    for (const Tile obstacle : data.Obstacles) {
        AddObstacle(obstacle);
    }
    _prepared = true;
}

void LayerModel::Switch() {
    // A fresh object drops any shares left from an earlier Switch. Only collectors present at this
    // moment are registered.
    _collectAssetProgress = std::make_shared<CollectAssetProgress>();
    for (auto& collector : GetFeatures<IAssetCollector>()) {
        _collectAssetProgress->RegisterProgressConsumer(std::move(collector));
    }
}

bool LayerModel::HasOnlySafes() const {
    return std::ranges::all_of(_blocks, [](const auto& entry) { return Is<SafeModel>(*entry.second); });
}

std::shared_ptr<BlockModel> LayerModel::TryGetBlock(int id) const {
    const auto* block = _blocks.Find(id);
    return block ? *block : nullptr;
}

std::shared_ptr<BlockModel> LayerModel::TryGetBlock(Tile tile) const {
    const auto cell = _blockedCells.find(tile);
    return cell == _blockedCells.end() ? nullptr : cell->second;
}

std::shared_ptr<SafeModel> LayerModel::TryGetSafe() const {
    for (const auto& [id, block] : _blocks) {
        if (auto safe = std::dynamic_pointer_cast<SafeModel>(block)) {
            return safe;
        }
    }
    return nullptr;
}

void LayerModel::AddBlock(const std::shared_ptr<BlockModel>& block) {
    AddById(_blocks, block, "blocks");
    FillTilesByBlock(block);
}

void LayerModel::RemoveBlock(const BlockModel& block) {
    // The cells come first, while the block still has the position that they were filled from. Its
    // mechanics stay in the indexes of the layer.
    RemoveTilesByBlock(block);
    _blocks.erase(block.ID());
}

void LayerModel::VanishBlock(const BlockModel& block) {
    RemoveBlock(block);
    ++_vanishedBlocks;
}

void LayerModel::FillTilesByBlock(const std::shared_ptr<BlockModel>& block) {
    for (const Tile tile : block->IterateAllBlockTiles(Config())) {
        _blockedCells[tile] = block;
    }
}

void LayerModel::RemoveTilesByBlock(const BlockModel& block) {
    for (const Tile tile : block.IterateAllBlockTiles(Config())) {
        // The key stays with a null block, so a cell being listed does not mean that it is taken.
        _blockedCells[tile] = nullptr;
    }
}

void LayerModel::RecalculateBlocksByCells() {
    _blockedCells.clear();
    for (const auto& [id, block] : _blocks) {
        FillTilesByBlock(block);
    }
}

void LayerModel::MoveBlocks(const BlockModels& blocks, const std::function<Tile(const BlockModel&)>& destinationOf) {
    for (const auto& block : blocks) {
        // All old cells are cleared before any new one is filled. If A went from column 0 to 1 and
        // B from 1 to 2 in a single pass, B would wipe the cell that A had just taken.
        RemoveTilesByBlock(*block);
    }
    for (const auto& block : blocks) {
        block->SetPosition(destinationOf(*block));
        FillTilesByBlock(block);
    }
}

bool LayerModel::IsLocked(Tile tile, const BlockModel* ignore) const {
    const auto block = TryGetBlock(tile);
    // The border is not considered: a tile off the board with no block or obstacle counts as free.
    return (block && block.get() != ignore) || _obstacles.contains(tile);
}

void LayerModel::AddExit(const std::shared_ptr<ExitModel>& exit) {
    AddById(_exits, exit, "exits");
}

void LayerModel::RemoveExit(const ExitModel& exit) {
    // RemoveFeature does not touch an exit's own set, so the set stays unchanged during this walk.
    for (const auto& feature : exit.Features()) {
        RemoveFeature(feature);
    }
    _exits.erase(exit.ID());
}

void LayerModel::AddFeature(const std::shared_ptr<IFeature>& feature) {
    AddById(_features, feature, "mechanics");
    _featuresByType[ClassOf(*feature)].push_back(feature);

    if (const auto onBlock = std::dynamic_pointer_cast<IFeatureBlock>(feature)) {
        // Indexed even when no such block is on the layer. AddBlock does not attach such mechanics
        // later.
        _featuresByBlock[onBlock->OwnerID()].push_back(onBlock);
        if (const auto block = TryGetBlock(onBlock->OwnerID())) {
            block->AddFeature(onBlock);
        }
    } else if (const auto onExit = std::dynamic_pointer_cast<IFeatureExit>(feature)) {
        if (const auto* exit = _exits.Find(onExit->OwnerID())) {
            (*exit)->AddFeature(onExit);
        }
    }
}

void LayerModel::RemoveFeature(const std::shared_ptr<IFeature>& feature) {
    // The argument may be one of the entries that are erased here.
    const std::shared_ptr<IFeature> removed = feature;
    _features.erase(removed->ID());
    if (auto* ofItsType = _featuresByType.Find(ClassOf(*removed))) {
        // The class keeps its key when its list runs empty, and with it its place in the order of
        // GetFeatures.
        std::erase(*ofItsType, removed);
    }
    if (const auto onBlock = std::dynamic_pointer_cast<IFeatureBlock>(removed)) {
        std::erase(_featuresByBlock[onBlock->OwnerID()], onBlock);
        if (const auto block = TryGetBlock(onBlock->OwnerID())) {
            block->RemoveFeature(onBlock);
        }
    }
}

std::span<const std::shared_ptr<IFeatureBlock>> LayerModel::GetBlockFeatures(int blockId) const {
    const auto found = _featuresByBlock.find(blockId);
    if (found == _featuresByBlock.end()) {
        return {};
    }
    // A view into the index, good only until a mechanic of this block is added or removed.
    return found->second;
}

OrderedMap<const TypeInfo*, std::shared_ptr<IFeatureBlock>>
LayerModel::TryGetBlockFeatures(int blockId, std::span<const TypeInfo* const> types) const {
    OrderedMap<const TypeInfo*, std::shared_ptr<IFeatureBlock>> found;
    for (const auto& feature : GetBlockFeatures(blockId)) {
        if (std::ranges::count(types, ClassOf(*feature)) > 0) {
            found.Set(ClassOf(*feature), feature);
        }
    }
    return found;
}

} // namespace Game::CoreKernel::TintroveCore
