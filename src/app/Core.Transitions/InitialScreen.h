#pragma once

#include "engine/render/Camera.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"
#include "ui/Core.UI/UIComponent.h"

namespace Core {

/// A screen that lies over everything else. While it exists, a transition that asks for its class takes it over.
class InitialScreen : public UI::UIComponent, public UI::ISingleInstance {
    ENGINE_TYPE(InitialScreen, UI::UIComponent)

    void Inject(Injector& in) override;
    void OnInjected() override;

protected:
    Task<> HideCompletion(CancellationToken token) override;

private:
    Ref<UI::IUIManager> _uiManager;
    Ref<Camera> _cameraUI;
};

} // namespace Core
