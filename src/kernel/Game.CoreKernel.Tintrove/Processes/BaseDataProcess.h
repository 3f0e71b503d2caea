#pragma once

#include "kernel/Game.CoreKernel.Processors/FeatureBuilder.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

/// Base of the puzzle's data parts. None can be undone unless it says so.
class BaseDataProcess : public DataProcess {
protected:
    LevelModel& Level() const { return dynamic_cast<LevelModel&>(DataContext()); }

    /// Takes a block off the current layer as earned, and counts it towards the freezes.
    void Collect(BlockModel& block) const {
        Level().CollectBlock(Level().Layer(), block);
        Credit(AssetKeys::Block, block);
    }

    void Credit(std::string_view assetKey, const IGraphModel& source) const {
        Level().Layer().GetCollectAssetProgress().CreateProgress(assetKey, source, 1);
    }
};

/// Base of the puzzle's rules; `Kind` is `FeatureProcessBuilder` or `FeaturePostProcessBuilder` of a data part.
template <class Kind>
class LevelRule : public Kind {
protected:
    LevelModel& Level() const { return dynamic_cast<LevelModel&>(this->DataContext()); }
};

} // namespace Game::CoreKernel::TintroveCore
