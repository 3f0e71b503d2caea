/*
 * Shows a single hint inside a level when the stored NotWinKey flag is set. CanRun reads that
 * flag, and Step1 blocks input, waits for the HUD and ends on the player's tap.
 */
#include "tutorial/Game.Tutorial.Scripts/Level/TutorialCoreNotWin.h"

#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

void TutorialCoreNotWin::Inject(Injector& in) {
    Super::Inject(in);
    // Outside a level there is no board to leave in sight.
    in.Optional(_viewManager);
    in.Optional(_cameraManager);
}

bool TutorialCoreNotWin::CanRun() const {
    return _profileManager->Get<StorageProfile>()->GetBool(GameplayManager::NotWinKey);
}

Task<> TutorialCoreNotWin::Step1(CancellationToken token) {
    TrackStep("t4-2");
    // Set before the first wait, so whatever awaits it is not held until the HUD appears or the
    // hint is read.
    PrepareCompleted.TrySetResult();
    BlockInput();
    co_await WaitForHUD(token);
    NewTapHint(TextAnchor::Middle, Config().Hints[0]).VeilStatus = Advisor::VeilStatus::OnlyRaycast;
    co_await ShowHint(token);
    co_await WaitForTap(token);
}

} // namespace Game::CoreKernel::TintroveCore::Tutorials
