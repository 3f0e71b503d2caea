#pragma once

#include "tutorial/Game.Tutorial.Scripts/HintsConfig.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

using namespace Game::Tutorial;

class TutorialCoreNotWinConfig final : public TutorialConfigOf<class TutorialCoreNotWin, HintsConfig<1>> {
    ENGINE_TYPE(TutorialCoreNotWinConfig, HintsConfig<1>)
};

/// A word of comfort in the level after one that was lost on time.
class TutorialCoreNotWin final : public TutorialScriptOf<TutorialCoreNotWinConfig, GuidedScript> {
    ENGINE_TYPE(TutorialCoreNotWin, GuidedScript)

    bool CanRun() const override;

private:
    void OnTrigger() override { LockUI(); }
    void OnCompleted() override { Mark(); }
    Task<> Step1(CancellationToken token) override;
};

} // namespace Game::CoreKernel::TintroveCore::Tutorials
