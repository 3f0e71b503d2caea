/*
 * Tracks the current HUD by two separate states: a count of open show requests, and a flag set by
 * the HUD's own events.
 */
#pragma once

#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core::UI {

class HUDManager final : public Object, public IHUDManager {
    ENGINE_TYPE(HUDManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    // True from the first Show on, while IsShown waits for SHOW_COMPLETION and ends at
    // HIDE_INITIATION.
    bool IsVisible() const override { return _hudVisibility > 0; }
    bool IsShown() const override { return _hud && _shown; }
    Task<> CreateHUD(std::string address) override;
    Task<> Show() override;
    Task<> Hide() override;
    void RemoveHUD() override;

private:
    void OnShown() { _shown = true; }
    void OnHiding() { _shown = false; }

    Ref<IUIManager> _uiManager;
    Ref<IHUD> _hud;
    int _hudVisibility = 0;
    bool _shown = false;
};

} // namespace Core::UI
