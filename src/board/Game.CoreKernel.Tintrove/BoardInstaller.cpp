/*
 * Hands the type registry the board's concrete classes in groups: the settings assets with the
 * skeletal state handlers, the level and block views, the mechanics' views, the views of tricks
 * and earnings, and the windows. Abstract bases such as `FeatureView` and `BlockFeatureView` are
 * left out, since only the classes derived from them can be created. A new kind of view that a
 * template names belongs in the matching group.
 */
#include "board/Game.CoreKernel.Tintrove/BoardInstaller.h"

#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateBehaviour.h"
#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateEventHandler.h"
#include "board/Game.CoreKernel.Tintrove/Animations/MechanicAnimations.h"
#include "board/Game.CoreKernel.Tintrove/Animations/ViewProcesses.h"
#include "board/Game.CoreKernel.Tintrove/Views/EarnEffect.h"
#include "board/Game.CoreKernel.Tintrove/Views/ObstacleViews.h"
#include "board/Game.CoreKernel.Tintrove/Views/TrickViews.h"
#include "board/Game.CoreKernel.Tintrove/Windows/LoseWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/RetryWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/TrickConfirmWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindowRewardView.h"

namespace Game::CoreKernel::TintroveCore {

void BoardInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<ViewConfig, SkinConfig, SkeletalStateBehaviour, SkeletalStateEventHandler>();
    types.Add<LevelView, ExitView, ObstacleCornerView, ObstacleLineView, BlockView, SafeView, LinkedBlocksView>();
    types.Add<LockFeatureView, KeyFeatureView, GumFeatureView, FreezeFeatureView, BombFeatureView>();
    types.Add<TrickHammerView, TrickHoverView, EarnEffectView>();
    types.Add<WinWindow, WinWindowRewardView, LoseWindow, RetryWindow, TrickConfirmWindow>();
    // The view processes are added by a call of their own, which is not given the registry.
    AddViewProcesses();
}

} // namespace Game::CoreKernel::TintroveCore
