#pragma once

#include "tutorial/Game.Tutorial.Scripts/Map/MapScript.h"

namespace Game::Saga {

/// A hint on the return from a level that was lost on time. The level's reward and result wait until it is read.
class LossScript : public MapScript {
    ENGINE_TYPE(LossScript, MapScript)

    bool CanRun() const override;

protected:
    void OnTrigger() final;
    Task<> Console(std::string stepId, Hint hint, CancellationToken token);
};

class TutorialMetaNotWinConfig final : public TutorialConfigOf<class TutorialMetaNotWin, HintsConfig<1>> {
    ENGINE_TYPE(TutorialMetaNotWinConfig, HintsConfig<1>)
};

/// The first time.
class TutorialMetaNotWin final : public TutorialScriptOf<TutorialMetaNotWinConfig, LossScript> {
    ENGINE_TYPE(TutorialMetaNotWin, LossScript)

private:
    Task<> Step1(CancellationToken token) override { return Console("t4-1", Config().Hints[0], token); }
};

class TutorialMetaLoseConfig final : public TutorialConfigOf<class TutorialMetaLose, HintsConfig<1>> {
    ENGINE_TYPE(TutorialMetaLoseConfig, HintsConfig<1>)
};

/// The second time. List it before the other, or it follows that at once.
class TutorialMetaLose final : public TutorialScriptOf<TutorialMetaLoseConfig, LossScript> {
    ENGINE_TYPE(TutorialMetaLose, LossScript)

    bool CanRun() const override;

private:
    Task<> Step1(CancellationToken token) override { return Console("t2", Config().Hints[0], token); }
};

} // namespace Game::Saga
