#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"

namespace Game::CoreKernel::TintroveCore {

/// Holds its block until some number of blocks have left.
class FreezeFeatureModel final : public FeatureModel<FreezeFeatureData>, public IBlockBlocker, public IAssetCollector {
    ENGINE_TYPE(FreezeFeatureModel, Object)

    using FeatureModel::FeatureModel;

    /// The blocks that it still waits for.
    int Charges() const { return _charges; }
    bool IsActive() const override { return _charges < GetCount(); }

    int GetCount() const { return Data().Count(); }
    void SetCount(int count) {
        Data().SetCount(count);
        _charges = count;
    }

    std::string_view AssetKey() const override { return AssetKeys::Block; }
    int ClaimedAmount() const override { return GetCount() - _charges; }
    void SetClaimedAmount(int amount) override { _charges = GetCount() - amount; }
    int RemainingAmount() const override { return _charges; }

private:
    int _charges = GetCount();
};

} // namespace Game::CoreKernel::TintroveCore
