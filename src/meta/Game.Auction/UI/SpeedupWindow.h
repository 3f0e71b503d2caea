#pragma once

#include "meta/Game.Auction/TradeController.h"
#include "meta/Game.Auction/UI/ConfirmationWindow.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Auction {

class SpeedupWindowModel final : public ConfirmationWindowModel {
public:
    SpeedupWindowModel(std::int64_t completionTime, bool free)
        : ConfirmationWindowModel("templates/auction/SpeedupWindow"), CompletionTime(completionTime), Free(free) {}

    /// In Unix seconds.
    const std::int64_t CompletionTime;
    const bool Free;
};

/// Offers to end a sale now, for a price that falls while it is open. A free one cannot be turned down.
class SpeedupWindow final : public UI::UIComponentOf<SpeedupWindowModel, ConfirmationWindow> {
    ENGINE_TYPE(SpeedupWindow, ConfirmationWindow)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    bool CanCancel() const override { return !Model().Free; }
    void OnUpdate() override;
    void RefreshPrice();

    Ref<Localization::LocalizationModule> _priceText;
    /// Seconds of real time.
    float _refreshInterval = 1;
    Ref<UI::StateViewContainer> _stateViewContainer;

    Ref<TradeController> _tradeController;
    double _lastRefreshTime = 0;
};

} // namespace Game::Auction
