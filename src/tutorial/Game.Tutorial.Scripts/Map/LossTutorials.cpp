/*
 * Shared behaviour of the two map hints about a loss: OnTrigger holds back the level's outcome,
 * and Console shows the hint and then lets the outcome through.
 */
#include "tutorial/Game.Tutorial.Scripts/Map/LossTutorials.h"

#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"

namespace Game::Saga {

using CoreKernel::TintroveCore::GameplayManager;

bool LossScript::CanRun() const {
    return _profileManager->Get<StorageProfile>()->GetBool(GameplayManager::NotWinKey);
}

void LossScript::OnTrigger() {
    _sagaManager->BlockApplyingDeferredResultAndReward = true;
    Super::OnTrigger();
}

Task<> LossScript::Console(std::string stepId, Hint hint, CancellationToken token) {
    TrackStep(stepId);
    // Cleared before the first wait, so the flag is already false if the hint is interrupted.
    _profileManager->Get<StorageProfile>()->Set(GameplayManager::LoseKey, false);
    BlockInput();
    co_await WaitForHUD(token);
    NewTapHint(TextAnchor::Middle, hint).VeilStatus = Advisor::VeilStatus::OnlyRaycast;
    co_await ShowHint(token);
    co_await WaitForTap(token);
    _sagaManager->ApplyDeferredRewardAndResult();
}

bool TutorialMetaLose::CanRun() const {
    // The flag alone is not enough: without the other tutorial's marker in the profile this one
    // stays out.
    return Super::CanRun() && GetProfile().HasMarker(std::string(TutorialMetaNotWin::TypeName));
}

} // namespace Game::Saga
