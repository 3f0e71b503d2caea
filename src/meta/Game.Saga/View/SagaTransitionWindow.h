#pragma once

#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Saga {

class SagaTransitionWindowModel final : public UI::WindowModel {
public:
    explicit SagaTransitionWindowModel(float onScreenDelay)
        : WindowModel("templates/saga/SagaTransitionWindow"), OnScreenDelay(onScreenDelay) {}

    /// Seconds.
    const float OnScreenDelay;
};

/// The journey from one biome to the next. It closes by itself.
class SagaTransitionWindow final : public UI::WindowOf<SagaTransitionWindowModel> {
    ENGINE_TYPE(SagaTransitionWindow, UI::WindowOf<SagaTransitionWindowModel>)

private:
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideWithDelay(CancellationToken token);
};

} // namespace Game::Saga
