#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Data/LevelData.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/CollectAssetProgress.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/ExitModel.h"

namespace Game::CoreKernel::TintroveCore {

/// One layer's blocks, exits, obstacles and mechanics. The look-ups give null when there is nothing.
class LayerModel final : public Object {
    ENGINE_TYPE(LayerModel, Object)

    template <class T>
    using ById = OrderedMap<int, std::shared_ptr<T>>;

    void Initialize(std::shared_ptr<const GameplayConfig> config, std::shared_ptr<LayerData> data);
    /// Builds the layer from its record, once. An exit that does not fit is left out; an id that repeats throws.
    void Prepare(const LevelModel& level);
    /// When it becomes the current layer.
    void Switch();

    const GameplayConfig& Config() const { return Require(_config); }
    LayerData& GetLayerData() const { return Require(_data); }
    /// There from `Switch` on.
    CollectAssetProgress& GetCollectAssetProgress() const { return Require(_collectAssetProgress); }

    bool IsCompleted() const { return _isCompleted; }
    void SetCompleted(bool completed) { _isCompleted = completed; }
    bool HasOnlySafes() const;

    const ById<BlockModel>& Blocks() const { return _blocks; }
    /// Those that an explosion took.
    int VanishedBlocks() const { return _vanishedBlocks; }
    bool HasBlock(int id) const { return _blocks.contains(id); }
    std::shared_ptr<BlockModel> TryGetBlock(int id) const;
    std::shared_ptr<BlockModel> TryGetBlock(Tile tile) const;
    /// The first in block order.
    std::shared_ptr<SafeModel> TryGetSafe() const;
    void AddBlock(const std::shared_ptr<BlockModel>& block);
    void RemoveBlock(const BlockModel& block);
    void VanishBlock(const BlockModel& block);

    /// An entry may hold no block. Where two overlap, the later one owns the cell.
    const std::unordered_map<Tile, std::shared_ptr<BlockModel>>& BlockedCells() const { return _blockedCells; }
    void FillTilesByBlock(const std::shared_ptr<BlockModel>& block);
    /// Whichever block held them.
    void RemoveTilesByBlock(const BlockModel& block);
    void RecalculateBlocksByCells();
    /// Moves them at once, so that none clears a cell that another has just taken. The cells are not checked.
    void MoveBlocks(const BlockModels& blocks, const std::function<Tile(const BlockModel&)>& destinationOf);
    /// By an obstacle, or by a block other than `ignore`.
    bool IsLocked(Tile tile, const BlockModel* ignore = nullptr) const;

    const ById<ExitModel>& Exits() const { return _exits; }
    void AddExit(const std::shared_ptr<ExitModel>& exit);
    /// With its mechanics.
    void RemoveExit(const ExitModel& exit);

    const OrderedSet<Tile>& Obstacles() const { return _obstacles; }
    void AddObstacle(Tile tile) { _obstacles.insert(tile); }
    void RemoveObstacle(Tile tile) { _obstacles.erase(tile); }

    /// A mechanic outlasts its owner here, until a rule removes it.
    const ById<IFeature>& Features() const { return _features; }
    void AddFeature(const std::shared_ptr<IFeature>& feature);
    void RemoveFeature(const std::shared_ptr<IFeature>& feature);

    /// Those of a class or a role: class by class in the order of first appearance, and within each as they were added.
    template <class T>
    std::vector<std::shared_ptr<T>> GetFeatures() const {
        std::vector<std::shared_ptr<T>> all;
        VisitFeatures<T>(
            [&](const std::shared_ptr<IFeature>& owner, T& feature) { all.emplace_back(owner, &feature); });
        return all;
    }

    /// The same without a list. `visit` may not add or remove any.
    template <class T, class Visit>
    void ForEachFeature(Visit visit) const {
        VisitFeatures<T>([&](const std::shared_ptr<IFeature>&, T& feature) { visit(feature); });
    }

    template <class T>
    std::shared_ptr<T> TryGetFeature(int id) const {
        const auto* feature = _features.Find(id);
        return feature ? std::dynamic_pointer_cast<T>(*feature) : nullptr;
    }

    /// Also of a block that has left.
    std::span<const std::shared_ptr<IFeatureBlock>> GetBlockFeatures(int blockId) const;
    /// Those whose class is exactly one of `types`.
    OrderedMap<const TypeInfo*, std::shared_ptr<IFeatureBlock>>
    TryGetBlockFeatures(int blockId, std::span<const TypeInfo* const> types) const;

    template <class T>
    std::shared_ptr<T> TryBlockItemFeature(int blockId) const {
        for (const auto& feature : GetBlockFeatures(blockId)) {
            if (auto found = std::dynamic_pointer_cast<T>(feature)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    template <class T, class Visit>
    void VisitFeatures(Visit visit) const {
        for (const auto& [type, features] : _featuresByType) {
            for (const auto& feature : features) {
                T* found = dynamic_cast<T*>(feature.get());
                if (!found) {
                    break;
                }
                visit(feature, *found);
            }
        }
    }

    std::shared_ptr<const GameplayConfig> _config;
    std::shared_ptr<LayerData> _data = std::make_shared<LayerData>();
    std::shared_ptr<CollectAssetProgress> _collectAssetProgress;

    ById<BlockModel> _blocks;
    std::unordered_map<Tile, std::shared_ptr<BlockModel>> _blockedCells;
    ById<ExitModel> _exits;
    OrderedSet<Tile> _obstacles;
    ById<IFeature> _features;
    OrderedMap<const TypeInfo*, std::vector<std::shared_ptr<IFeature>>> _featuresByType;
    std::unordered_map<int, std::vector<std::shared_ptr<IFeatureBlock>>> _featuresByBlock;

    int _vanishedBlocks = 0;
    bool _isCompleted = false;
    bool _prepared = false;
};

} // namespace Game::CoreKernel::TintroveCore
