#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/BaseDataProcess.h"

namespace Game::CoreKernel::TintroveCore {

/// Takes the bomb's block, every block that touches it and may vanish, and the safe of the last layer that has one.
class BombExplodeDataProcess final : public BaseDataProcess {
public:
    void Process(ProcessingContext& context) override;

    std::shared_ptr<BombFeatureModel> Bomb;
    /// Those of the current layer: the bomb's own first, the safe last. Empty when the bomb had no block.
    BlockModels ExplodedBlocks;

private:
    void Vanish(const std::shared_ptr<BlockModel>& block);
    void ClearSafe();
};

class BombExplodeProcessBuilder final : public FeatureProcessBuilder<BombExplodeDataProcess> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::BombExplode,
                                                           LevelObjectType::BombExplosion};

private:
    bool PrepareForBuild(ILevelObject& levelObject) override;
    void InitializeData(BombExplodeDataProcess& data) override { data.Bomb = _bomb; }

    std::shared_ptr<BombFeatureModel> _bomb;
};

} // namespace Game::CoreKernel::TintroveCore
