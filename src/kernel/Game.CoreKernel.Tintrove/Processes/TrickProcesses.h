#pragma once

// The rules of the three boosters.

#include "kernel/Game.CoreKernel.Tintrove/Processes/BaseDataProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Tricks/TrickModels.h"

namespace Game::CoreKernel::TintroveCore {

/// A booster that is aimed at a block, and does nothing to one that resists boosters.
template <class TData>
class AimedTrickRule : public FeatureProcessBuilder<TData> {
private:
    bool PrepareForBuild(ILevelObject& levelObject) final {
        const auto* trick = dynamic_cast<BaseTrickObjectModel*>(&levelObject);
        _block = trick ? trick->Target() : nullptr;
        return _block && !BaseTrickObjectModel::ResistsBoosters(*_block);
    }

    void InitializeData(TData& data) final { data.Block = _block; }

    std::shared_ptr<BlockModel> _block;
};

class HammerDataProcess final : public BaseDataProcess {
public:
    void Process(ProcessingContext&) override { Collect(*Block); }

    std::shared_ptr<BlockModel> Block;
};

class HammerProcessBuilder final : public AimedTrickRule<HammerDataProcess> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::Trick, LevelObjectType::Hammer};
};

/// Takes every block of the tapped one's colour that is neither locked nor frozen.
class HoverDataProcess final : public BaseDataProcess {
public:
    void Process(ProcessingContext& context) override;

    std::shared_ptr<BlockModel> Block;
    BlockModels Blocks;
};

class HoverProcessBuilder final : public AimedTrickRule<HoverDataProcess> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::Trick, LevelObjectType::Hover};
};

/// Freezes the clock, or lengthens the freeze.
class TimerTrickDataProcess final : public BaseDataProcess {
public:
    void Process(ProcessingContext& context) override;
    void Reverse(ProcessingContext&) override {}

    int Duration = 0;
};

class TimerTrickProcessBuilder final : public FeatureProcessBuilder<TimerTrickDataProcess> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::Trick, LevelObjectType::TimerTrick};

private:
    bool PrepareForBuild(ILevelObject& levelObject) override;
    void InitializeData(TimerTrickDataProcess& data) override { data.Duration = _duration; }

    int _duration = 0;
};

} // namespace Game::CoreKernel::TintroveCore
