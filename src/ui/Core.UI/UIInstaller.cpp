/*
 * Registers the component and data types of this UI layer, and binds its managers in the
 * container. Type registration also takes in the widget kit, so this one installer covers both
 * lists. The two halves meet at run time: a registered component such as `UIPool` has a bound
 * manager such as `UIManager` injected into it.
 */
#include "ui/Core.UI/UIInstaller.h"

#include "ui/Core.UI/Alerts/AlertWindows.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Hud/HUD.h"
#include "ui/Core.UI/Hud/HUDManager.h"
#include "ui/Core.UI/Hud/HUDReaction.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Modules/InjectionSettings.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Notices/Notificator.h"
#include "ui/Core.UI/Notices/TextNotice.h"
#include "ui/Core.UI/Tooltips/LiveArea.h"
#include "ui/Core.UI/Tooltips/Tooltip.h"
#include "ui/Core.UI/Tooltips/TooltipContent.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"
#include "ui/Core.UI/UIKitInstaller.h"
#include "ui/Core.UI/UIManager.h"
#include "ui/Core.UI/UIPool.h"
#include "ui/Core.UI/Veils/UIHole.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Veils/UIVeilManager.h"
#include "ui/Core.UI/Widgets/WidgetController.h"
#include "ui/Core.UI/Widgets/WidgetManager.h"
#include "ui/Core.UI/Windows/TimeoutScreen.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::UI {

void UIInstaller::RegisterTypes(TypeRegistry& types) {
    // The kit installer is needed for its list of types alone, so a temporary will do.
    UIKitInstaller().RegisterTypes(types);
    types.Add<UIPool, UICanvas, UIContainer, UIVeil, UIHole, HUD, HUDReaction, WidgetController, WidgetSettings>();
    types.Add<UIModule, UIModuleRoot, UIModuleInjector, TextNotice, Notificator, Timer, TouchZone>();
    types.Add<AlertWindow, AlertTwoButtonsWindow, ConfirmWindow, PromptWindow, TimeoutScreen>();
    types.Add<Tooltip, KeptInSight, GivesWay, TooltipContentText, TooltipContentButton, TooltipParametersProvider,
              TooltipTextButton>();
    types.AddPolymorphs<InjectionData, InjectionSettings>();
}

void UIInstaller::Install(Container& container) {
    // `UIPool` has this manager injected and writes itself into it as the pool. Until a pool has
    // done so, the manager has no canvas to offer and nothing to create new screens from.
    container.Bind<UIManager>();
    container.Bind<UIVeilManager>();
    container.Bind<HUDManager>().WithoutClass();
    // `UITutorialLocker`, bound below, has this injected and shows its refusals through it.
    container.Bind<NoticeController>();
    // Eager, like the widget and anchor managers below; the other bindings keep the container's
    // default.
    container.Bind<TooltipController>().Eager();
    container.Bind<WindowManager>();
    container.Bind<UITutorialLocker>();
    container.Bind<WidgetManager>().Eager();
    container.Bind<AnchorManager>().Eager();
}

} // namespace Core::UI
