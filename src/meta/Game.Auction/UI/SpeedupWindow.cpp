/*
 * Shows the price of finishing a sale now and recounts it from the time left while the window is
 * open. The answer itself is handled by the base confirmation window.
 */
#include "meta/Game.Auction/UI/SpeedupWindow.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Auction {

void SpeedupWindow::Describe(Fields& field) {
    field("_priceText", _priceText);
    field("_refreshInterval", _refreshInterval);
    field("_stateViewContainer", _stateViewContainer);
    Super::Describe(field);
}

void SpeedupWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_tradeController);
}

Task<> SpeedupWindow::ShowInitiation(CancellationToken token) {
    _stateViewContainer->SetState(Model().Free ? "Free" : "Regular");
    RefreshPrice();
    return Super::ShowInitiation(token);
}

void SpeedupWindow::OnUpdate() {
    // Unscaled time keeps the price moving when game time is slowed or stopped. Without a model
    // there is no completion time to count from.
    if (HasModel() && Time::UnscaledElapsed() - _lastRefreshTime >= _refreshInterval) {
        RefreshPrice();
    }
}

void SpeedupWindow::RefreshPrice() {
    _lastRefreshTime = Time::UnscaledElapsed();
    const int price = _tradeController->CountSpeedupPrice(Model().CompletionTime - TimeMachine::NowUnixSeconds());
    _priceText->UpdateText(std::to_string(price));
}

} // namespace Game::Auction
