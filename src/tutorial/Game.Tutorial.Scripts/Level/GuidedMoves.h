#pragma once

#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"
#include "tutorial/Game.Tutorial.Scripts/Level/LevelScript.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

class TutorialCoreBlocksConfig final : public TutorialConfigOf<class TutorialCoreBlocks, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreBlocksConfig, LevelScriptConfig)

    void Describe(Fields& field) override;

    /// It holds a block of the first layer that leaves straight down.
    Tile TargetCell;
    /// Reported when that block has left.
    std::string FunnelId;
};

/// The very first move, in a level without clock or boosters.
class TutorialCoreBlocks final : public TutorialScriptOf<TutorialCoreBlocksConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreBlocks, LevelScript)

    void Subscribe(Handlers& on) override;

private:
    Task<> Step1(CancellationToken token) override;
    void OnProcessed(const ProcessEvent& event);

    std::shared_ptr<BlockModel> _block;
    /// The block has left.
    bool _finished = false;
};

class TutorialCoreSafeConfig final : public TutorialConfigOf<class TutorialCoreSafe, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreSafeConfig, LevelScriptConfig)
};

/// Has the player move the safe, which needs a free cell below it. The clock waits for that.
class TutorialCoreSafe final : public TutorialScriptOf<TutorialCoreSafeConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreSafe, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
};

} // namespace Game::CoreKernel::TintroveCore::Tutorials
