#pragma once

#include "board/Game.CoreKernel.Tintrove/Windows/Checkout.h"
#include "engine/text/Label.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::CoreKernel::TintroveCore {

enum class RetryWindowResult { Retry, Exit };

class RetryWindowModel final : public UI::WindowModel {
public:
    RetryWindowModel(bool free, int spend) : WindowModel("templates/results/RetryWindow"), Free(free), Spend(spend) {}

    /// Ends with the player's choice. A retry is paid for by then.
    Task<RetryWindowResult> Action() const { return ActionCompletionSource.GetTask(); }

    const bool Free;
    /// The price of playing, in soft currency.
    const int Spend;
    CompletionSource<RetryWindowResult> ActionCompletionSource;
};

/// Offers the level once more. It never hides itself: either choice leaves the scene.
class RetryWindow final : public UI::WindowOf<RetryWindowModel> {
    ENGINE_TYPE(RetryWindow, UI::Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    void OnBackButton() override { OnCloseClick(); }
    void OnVeilClick() override { OnCloseClick(); }
    void OnCloseClick() override;
    void OnRetryClick();

    Ref<UI::StateViewContainer> _freeReviveStateViewContainer;
    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<Label> _restartCost;
    Checkout _checkout;
};

} // namespace Game::CoreKernel::TintroveCore
