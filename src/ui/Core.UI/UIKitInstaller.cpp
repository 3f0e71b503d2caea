/*
 * Registers the reusable widgets, layout helpers and state views with the type registry, in one
 * call that `UIInstaller` makes before it adds its own types. It binds nothing in a container and
 * keeps no state. A new widget needs both its header among the includes and its name in one of the
 * lists below, since including a header alone registers nothing.
 */
#include "ui/Core.UI/UIKitInstaller.h"

#include "ui/Core.UI/Controls/BurstAnimator.h"
#include "ui/Core.UI/Controls/ButtonAnimator.h"
#include "ui/Core.UI/Controls/ClickHandler.h"
#include "ui/Core.UI/Controls/ClickTimeoutButton.h"
#include "ui/Core.UI/Controls/EnableWithSfxComponent.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Controls/StateButton.h"
#include "ui/Core.UI/Controls/UIAnimator.h"
#include "ui/Core.UI/Groups/AlphaGroup.h"
#include "ui/Core.UI/Groups/CanvasSortOrderController.h"
#include "ui/Core.UI/Groups/ColorGroup.h"
#include "ui/Core.UI/Groups/DependentActivity.h"
#include "ui/Core.UI/Helpers/CameraUI.h"
#include "ui/Core.UI/Helpers/Overlay.h"
#include "ui/Core.UI/Helpers/SkeletalAnimationRandomizer.h"
#include "ui/Core.UI/Helpers/UIParticleSystem.h"
#include "ui/Core.UI/Layout/AmountRow.h"
#include "ui/Core.UI/Layout/Anchor.h"
#include "ui/Core.UI/Layout/CurvedLayoutGroup.h"
#include "ui/Core.UI/Layout/DynamicLayout.h"
#include "ui/Core.UI/Layout/FittingRow.h"
#include "ui/Core.UI/Layout/LayoutElementConstraint.h"
#include "ui/Core.UI/Layout/PatternLayout.h"
#include "ui/Core.UI/Layout/RibbonFit.h"
#include "ui/Core.UI/Layout/SizeConstraint.h"
#include "ui/Core.UI/Lists/ListView.h"
#include "ui/Core.UI/Screen/AspectRatioDependent.h"
#include "ui/Core.UI/Screen/Autoscale.h"
#include "ui/Core.UI/Screen/CanvasScalerCurve.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Screen/ScreenTitle.h"
#include "ui/Core.UI/Scrolling/InfiniteScroll.h"
#include "ui/Core.UI/Scrolling/ScrollCue.h"
#include "ui/Core.UI/Scrolling/ScrollCulling.h"
#include "ui/Core.UI/StateViews/CanvasStateViews.h"
#include "ui/Core.UI/StateViews/EntityStateViews.h"
#include "ui/Core.UI/StateViews/SpriteStateViews.h"
#include "ui/Core.UI/StateViews/StateViewLanguageContainer.h"
#include "ui/Core.UI/StateViews/TextStateViews.h"
#include "ui/Core.UI/SwitchMenu/SwitchMenu.h"

namespace Core::UI {

void UIKitInstaller::RegisterTypes(TypeRegistry& types) {
    // The state views come from a few shared headers, grouped by what they act on, so most names
    // here have no include of their own. `StateViewLanguageContainer` is one that has.
    types.Add<StateViewContainer, StateViewActivity, StateViewTransform, StateViewRectTransform, StateViewAnimator,
              StateViewAnimatorParameter, BoolAnimatorParameterData, StateViewButton, StateViewCanvasGroup,
              StateViewGraphicColor, StateViewGraphicMaterial, StateViewImage, StateViewSprite, StateViewSpriteColor,
              StateViewLocalization, StateViewTextMaterial, StateViewLanguageContainer>();
    types.Add<UIAnimator, ClickHandler, ClickTimeoutButton, StateButton, ButtonAnimator, ProgressBar, BurstAnimator,
              EnableWithSfxComponent, ListView>();
    // `SwitchButton` and the two progress views have no header of their own name above; they
    // arrive with the headers of related widgets. Removing an include can therefore break more
    // names than the one it spells.
    types.Add<InfiniteScroll, InfiniteScrollProgressView, InfiniteDotProgressView, ScrollCue, UIParticleSystem,
              SwitchMenu, SwitchButton, Overlay, ScrollCulling>();
    types.Add<AmountRow, Anchor, CurvedLayoutGroup, DynamicLayout, FittingRow, LayoutElementConstraint, PatternLayout,
              RectTransformDimensions, SizeConstraint>();
    // Helper types are listed next to the components, such as `SafeEdge` beside `SafeArea`. Each
    // needs its own entry: adding one type here does not name the others that its header declares.
    types.Add<SafeArea, SafeEdge, ScreenTitle, RibbonFit, SafeAreaTest, CanvasScalerCurve, AutoTabletScaler,
              AspectRatioDependent, AnimationCurveScaler, Autoscale, ShrinkToFit>();
    types.Add<AlphaGroup, ColorGroup, DependentActivity, CanvasSortOrderController, CameraUI,
              SkeletalAnimationRandomizer>();
}

} // namespace Core::UI
