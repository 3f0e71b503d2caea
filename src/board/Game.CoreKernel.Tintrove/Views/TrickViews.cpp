/*
 * Clears the old tracks and the leftover pose before playing on track 0, so that a reused tool
 * shows nothing of its last run.
 */
#include "board/Game.CoreKernel.Tintrove/Views/TrickViews.h"

namespace Game::CoreKernel::TintroveCore {

void TrickToolView::Describe(Fields& field) {
    field("_skeletonAnimation", _skeletonAnimation);
    Super::Describe(field);
}

void TrickToolView::OnEnable() {
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->ResetToSetupPose();
    _skeletonAnimation->Play(0, "animation", false);
}

} // namespace Game::CoreKernel::TintroveCore
