/*
 * Creates and removes the single HUD and counts requests to show it, so that several callers can
 * share it.
 */
#include "ui/Core.UI/Hud/HUDManager.h"

namespace Core::UI {

void HUDManager::Inject(Injector& in) {
    in.Optional(_uiManager);
}

void HUDManager::Subscribe(Handlers& on) {
    on(HUDEvent::SHOW_COMPLETION, &HUDManager::OnShown);
    on(HUDEvent::HIDE_INITIATION, &HUDManager::OnHiding);
}

Task<> HUDManager::CreateHUD(std::string address) {
    if (_hud) {
        Log::Error("HUD is already exists!");
    } else if (_uiManager) {
        _hud = co_await _uiManager->CreateUI<IHUD>(address, UILayer::UI);
        _hudVisibility = 0;
        _shown = false;
    }
}

Task<> HUDManager::Show() {
    // Only the step from 0 to 1 shows: two shows and one hide leave the count at 1 and the HUD up.
    return _hud && ++_hudVisibility == 1 ? _hud->Show() : Task<>();
}

Task<> HUDManager::Hide() {
    // The IsVisible check keeps surplus hides from taking the count below 0.
    return _hud && IsVisible() && --_hudVisibility == 0 ? _hud->Hide() : Task<>();
}

void HUDManager::RemoveHUD() {
    if (const Ref<IHUD> hud = std::exchange(_hud, nullptr)) {
        _uiManager->RemoveUI(hud);
    }
}

} // namespace Core::UI
