#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Processes/BaseDataProcess.h"

namespace Game::CoreKernel::TintroveCore {

class ExitDataProcess final : public BaseDataProcess {
public:
    void Process(ProcessingContext&) override { Collect(*Block); }

    std::shared_ptr<BlockModel> Block;
    std::shared_ptr<ExitModel> Exit;
};

/// A block leaves through the first exit of its colour that it touches and can slide into whole.
class ExitProcessBuilder final : public LevelRule<FeatureProcessBuilder<ExitDataProcess>> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::Exit, LevelObjectType::MoveBlock};

private:
    bool PrepareForBuild(ILevelObject& levelObject) override;
    void InitializeData(ExitDataProcess& data) override;

    std::shared_ptr<BlockModel> _block;
    std::shared_ptr<ExitModel> _exit;
};

} // namespace Game::CoreKernel::TintroveCore
