/*
 * Pairs a one-hint config with the script that shows it inside a level. The script locks the UI
 * when triggered and marks itself on completion.
 */
#pragma once

#include "tutorial/Game.Tutorial.Scripts/HintsConfig.h"
#include "tutorial/Game.Tutorial.Scripts/Level/LevelScript.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

using namespace Game::Tutorial;

class TutorialCoreNotWinConfig final : public TutorialConfigOf<class TutorialCoreNotWin, HintsConfig<1>> {
    ENGINE_TYPE(TutorialCoreNotWinConfig, HintsConfig<1>)
};

/// A word of comfort in the level after one that was lost on time.
class TutorialCoreNotWin final : public TutorialScriptOf<TutorialCoreNotWinConfig, GuidedScript> {
    ENGINE_TYPE(TutorialCoreNotWin, GuidedScript)

    bool CanRun() const override;
    void Inject(Injector& in) override;

private:
    // Both references are injected as optional, so either may be null; the board's rectangle needs
    // the two together, and without them the list is empty instead of a null being dereferenced.
    std::vector<Rect> InSight() const override {
        return _viewManager && _cameraManager ? BoardInSight(*_viewManager, *_cameraManager) : std::vector<Rect>{};
    }
    void OnTrigger() override { LockUI(); }
    void OnCompleted() override { Mark(); }
    Task<> Step1(CancellationToken token) override;

    Ref<ViewManager> _viewManager;
    Ref<CameraManager> _cameraManager;
};

} // namespace Game::CoreKernel::TintroveCore::Tutorials
