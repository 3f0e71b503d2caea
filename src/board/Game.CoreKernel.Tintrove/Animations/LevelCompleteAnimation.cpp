/*
 * Ends a level by launching the safe's view to the middle of the camera's rectangle, creating the
 * animated safe on the overlay layer, and removing the flown view a little later. The steps follow
 * one another in `Play`, which relies on the flight's configured time to know when it has landed.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/LevelCompleteAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/tasks/FrameLoop.h"

namespace Game::CoreKernel::TintroveCore {

void LevelCompleteAnimation::DescribeLayout(LayoutFields& layout) {
    layout.Model("_safeModel", _safeModel).View("_safeView", _safeView);
}

Routine LevelCompleteAnimation::Play() {
    const LevelCompleteAnimationConfig& config = Config().LevelCompleteAnimation;
    const Vec2 middle = Board().GetCameraManager().GetGameplayCameraWorldRect().Center();
    Launch(*_safeView, config.BlockFly,
           middle + config.FlyTargetOffset + (_safeModel->X2() ? config.BigSafeOffset : Vec2()));
    co_yield Delay(config.BlockFly.Time);

    Entity& overlay = Require(Board().GetCameraManager().GetUILayerTransform(UI::UILayer::Overlay)).Owner();
    Board().CreateAnimatedSafe(config.AnimatedSafe, config.SafeAppearPoint, overlay).Forget();
    PlaySound(config.Sfx);
    // The old view goes as soon as the end flow exists or the delay has run out, whichever is
    // first. Unscaled time keeps the deadline running even when game time is slowed or stopped.
    const double deadline = Time::UnscaledElapsed() + config.DelayBeforeRemoveView;
    while (!Board().SafeLevelEndFlow() && Time::UnscaledElapsed() < deadline) {
        co_yield NextStep;
    }
    Board().RemoveView(*_safeModel);
}

void LevelCompleteAnimation::CompleteImmediately() {
    throw StateError("The safe's flight cannot be completed at once");
}

} // namespace Game::CoreKernel::TintroveCore
