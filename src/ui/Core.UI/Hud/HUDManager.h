#pragma once

#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core::UI {

class HUDManager final : public Object, public IHUDManager {
    ENGINE_TYPE(HUDManager, Object)

    void Inject(Injector& in) override;

    bool IsVisible() const override { return _hudVisibility > 0; }
    Task<> CreateHUD(std::string address) override;
    Task<> Show() override;
    Task<> Hide() override;
    void RemoveHUD() override;

private:
    Ref<IUIManager> _uiManager;
    Ref<IHUD> _hud;
    int _hudVisibility = 0;
};

} // namespace Core::UI
