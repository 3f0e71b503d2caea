#include "app/Core.Transitions/InitialScreen.h"

#include "engine/canvas/Canvas.h"

namespace Core {

void InitialScreen::Inject(Injector& in) {
    in(_uiManager);
    in(_cameraUI, "CameraUI");
}

void InitialScreen::OnInjected() {
    Owner().GetOrAddComponent<Canvas>().SetCamera(_cameraUI);
    _uiManager->Register(*this);
}

Task<> InitialScreen::HideCompletion(CancellationToken) {
    _uiManager->Unregister(*this);
    return {};
}

} // namespace Core
