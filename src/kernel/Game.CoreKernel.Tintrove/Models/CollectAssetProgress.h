#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"

namespace Game::CoreKernel::TintroveCore {

/// What one collector took of one collection.
struct AssetProgressModel {
    std::shared_ptr<IAssetCollector> AssetCollector;
    std::string AssetGuid;
    int Count = 0;
};

/// Shares out what leaves a layer among the mechanics that count it, and remembers who got what until the board has
/// shown it.
class CollectAssetProgress final : public Object, public IGraphModel {
    ENGINE_TYPE(CollectAssetProgress, Object)

    int ID() const override { return -1; }

    void RegisterProgressConsumer(std::shared_ptr<IAssetCollector> collector);
    /// Every collector of that key that still wants some takes it.
    void CreateProgress(std::string_view assetKey, const IGraphModel& source, int count);
    /// Moves the shares that came from `source` to the end of `shares`. False when that is empty afterwards, or
    /// nothing ever came from the source.
    bool TryGetCollectProgressModel(std::string_view assetKey, const IGraphModel& source,
                                    std::vector<AssetProgressModel>& shares);

private:
    /// For each asset key and source.
    struct Queue {
        std::string AssetKey;
        Ref<Object> Source;
        std::vector<AssetProgressModel> Shares;
    };

    Queue* FindQueue(std::string_view assetKey, const IGraphModel& source);

    std::vector<std::shared_ptr<IAssetCollector>> _collectors;
    std::vector<Queue> _queues;
};

} // namespace Game::CoreKernel::TintroveCore
