#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Processes/BaseDataProcess.h"

namespace Game::CoreKernel::TintroveCore {

/// Changes nothing: it is there for its view part.
class LevelCompleteDataProcess final : public BaseDataProcess {
public:
    void Process(ProcessingContext&) override {}
    void Reverse(ProcessingContext&) override {}

    std::shared_ptr<SafeModel> Safe;
};

/// Finds the first safe of a level that is won.
class LevelCompleteProcessBuilder final : public LevelRule<FeatureProcessBuilder<LevelCompleteDataProcess>> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::Complete, LevelObjectType::Complete};

private:
    bool PrepareForBuild(ILevelObject& levelObject) override;
    void InitializeData(LevelCompleteDataProcess& data) override { data.Safe = _safeModel; }

    std::shared_ptr<SafeModel> _safeModel;
};

} // namespace Game::CoreKernel::TintroveCore
