/*
 * Wraps the HUD's show and hide animations in bus events, input locking and back key handling. The
 * back key is taken in ShowInitiation and given up in HideCompletion, outside the steps that
 * animate, and the canvas group ignores input while either animation runs. Widgets go through the
 * optional module injector.
 */
#include "ui/Core.UI/Hud/HUD.h"

#include "ui/Core.UI/Controls/UIAnimator.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"

namespace Core::UI {

void HUD::Describe(Fields& field) {
    field("_animator", _animator);
    field("_moduleInjector", _moduleInjector);
}

void HUD::Inject(Injector& in) {
    in(_dispatcher);
    in.Optional(_quitManager);
}

void HUD::OnBackButton() {
    // The quit manager is optional; without one the back key does nothing here.
    if (_quitManager) {
        _quitManager->Show(GetType().Name(), UILayer::UI).Forget();
    }
}

Task<> HUD::ShowInitiation(CancellationToken) {
    // A show that cuts a hide short finds the HUD still on the stack.
    EventSystemContainer::UnregisterBackButtonListener(this);
    EventSystemContainer::RegisterBackButtonListener(this);
    _dispatcher->Dispatch(HUDEvent::SHOW_INITIATION);
    return {};
}

Task<> HUD::ShowCompletion(CancellationToken token) {
    GetCanvasGroup().SetInteractable(false);
    co_await _animator->Show(token);
    // Input returns before the event goes out, so listeners to SHOW_COMPLETION find the HUD
    // usable.
    GetCanvasGroup().SetInteractable(true);
    _dispatcher->Dispatch(HUDEvent::SHOW_COMPLETION);
}

Task<> HUD::HideInitiation(CancellationToken token) {
    // Sent before the animation starts, so listeners can react alongside it; HUDManager drops its
    // shown flag here.
    _dispatcher->Dispatch(HUDEvent::HIDE_INITIATION);
    GetCanvasGroup().SetInteractable(false);
    co_await _animator->Hide(token);
    GetCanvasGroup().SetInteractable(true);
}

Task<> HUD::HideCompletion(CancellationToken) {
    EventSystemContainer::UnregisterBackButtonListener(this);
    _dispatcher->Dispatch(HUDEvent::HIDE_COMPLETION);
    return {};
}

Task<> HUD::InjectWidgets(const Injections& injections) {
    return _moduleInjector ? _moduleInjector->InjectAll(injections) : Task<>();
}

void HUD::RejectWidget(const std::shared_ptr<IUIModuleInjection>& injection) {
    if (_moduleInjector) {
        _moduleInjector->Reject(injection);
    }
}

void HUD::RejectWidgets(const Injections& injections) {
    for (const auto& injection : injections) {
        RejectWidget(injection);
    }
}

} // namespace Core::UI
