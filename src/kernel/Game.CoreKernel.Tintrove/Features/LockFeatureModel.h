/*
 * Ties locks to keys by number alone: any key counts for every lock of the layer. Initialize sets
 * the total, after which a collector's progress arrives through SetClaimedAmount and lowers the
 * charges until the lock turns inactive.
 */
#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"

namespace Game::CoreKernel::TintroveCore {

/// Spent when its block leaves.
class KeyFeatureModel final : public FeatureModel<KeyFeatureData> {
    ENGINE_TYPE(KeyFeatureModel, Object)

    using FeatureModel::FeatureModel;
};

/// Holds its block until every key of the layer is spent.
class LockFeatureModel final : public FeatureModel<LockFeatureData>,
                               public IBlockBlocker,
                               public IAssetCollector,
                               public IInitializableFeature,
                               public IVanishingBlocker,
                               public ITrickDestroyBlocker {
    ENGINE_TYPE(LockFeatureModel, Object)

    using FeatureModel::FeatureModel;

    /// The keys that it still needs.
    int Charges() const { return _charges; }
    bool IsActive() const override { return _charges > 0; }
    void Initialize(const LayerModel& layer) override;

    std::string_view AssetKey() const override { return AssetKeys::Key; }
    int ClaimedAmount() const override { return _total - _charges; }
    // The amount is the sum claimed so far, not an increase: with 3 keys in total, 1 leaves 2
    // charges and 3 opens the lock. Nothing is clamped, so the caller keeps it between 0 and the
    // total.
    void SetClaimedAmount(int amount) override { _charges = _total - amount; }
    int RemainingAmount() const override { return _charges; }

private:
    // Both stay zero until Initialize runs, and the lock holds nothing before that.
    int _total = 0;
    int _charges = 0;
};

} // namespace Game::CoreKernel::TintroveCore
