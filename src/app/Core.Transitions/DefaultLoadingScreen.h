#pragma once

#include "app/Core.Transitions/InitialScreen.h"
#include "ui/Core.UI/Veils/UIHole.h"

namespace Core {

/// A darkening circle that closes over the screen, and opens again.
class DefaultLoadingScreen final : public InitialScreen {
    ENGINE_TYPE(DefaultLoadingScreen, InitialScreen)

    void Describe(Fields& field) override { field("_hole", _hole); }

private:
    void OnAwake() override { _hole->SetState(false); }
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;

    /// At 0 the screen is dark, and at 1 clear.
    void SetOpening(float opening);
    Task<> Animate(float from, float to);

    Ref<UI::UIHole> _hole;
};

} // namespace Core
