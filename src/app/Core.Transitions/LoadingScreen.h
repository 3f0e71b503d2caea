#pragma once

#include "app/Core.Setup/ISetupManager.h"
#include "app/Core.Transitions/InitialScreen.h"
#include "engine/text/Label.h"

namespace Core {

/// The splash screen. Its bar follows the services that start-up waits for, and it stays until the bar is full.
class LoadingScreen final : public InitialScreen {
    ENGINE_TYPE(LoadingScreen, InitialScreen)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    /// From 0 to 1.
    void UpdateProgress(float value, bool instant);

private:
    void OnStart() override;
    void OnUpdate() override;
    Task<> HideInitiation(CancellationToken token) override;

    void Display(float value);

    Ref<ISetupManager> _setupManager;
    Ref<Label> _version;
    Ref<Label> _vendorID;
    Ref<RectTransform> _fill;
    Ref<Label> _text;
    /// What the bar runs towards, and what it shows.
    float _progress = 0;
    float _value = 0;
};

} // namespace Core
