/*
 * Offers a button for the admin controls of the running scene, if its container has any. The
 * controller is looked up when the list is built and travels with the button's callback.
 */
#include "services/Game.Admin/StateControlsCheatProvider.h"

#include "app/Core.Cheats/CheatItems.h"
#include "engine/scene/Template.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"

namespace Game::Admin {

// With no scene container, or none that resolves a controller, there is no list at all.
std::vector<CheatList> StateControlsCheatProvider::Cheats() {
    Container* scene = ContainerContext::Instance().GetContainer();
    const Ref<IAdminController> controller = scene ? scene->TryResolve<IAdminController>() : nullptr;
    if (!controller) {
        return {};
    }
    constexpr int Priority = 2000;
    return {{"Controls", {Cheats::Hiding("Show on screen", [this, controller] { Show(controller); })}, Priority}};
}

void StateControlsCheatProvider::Show(const Ref<IAdminController>& controller) {
    // A further press does nothing while _screen still refers to an instance.
    if (!_screen) {
        _screen = Instantiate("templates/admin/StateControls");
        ContainerContext::Instance().InjectEngineObject(*_screen);
        Require(_screen->GetComponent<UI::UIModuleInjector>()).Inject(controller->GetInjection()).Forget();
    }
}

} // namespace Game::Admin
