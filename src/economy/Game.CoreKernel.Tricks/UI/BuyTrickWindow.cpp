/*
 * Runs the purchase window from showing its offer to reporting the result. Showing fills in texts,
 * amounts and price and picks the button state; a click then buys through the tricks manager, for
 * coins or after a watched advert. A purchase is recorded in the model, which outlives the window
 * and is what the waiting caller reads.
 */
#include "economy/Game.CoreKernel.Tricks/UI/BuyTrickWindow.h"

#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Notices/TextNotice.h"
#include "ui/Core.UI/Widgets/WidgetManager.h"

namespace Game::Tricks {

void BuyTrickWindow::Describe(Fields& field) {
    field("_packView", _packView);
    field("_buttonsViewContainer", _buttonsViewContainer);
    field("_rewardAdsAmountText", _rewardAdsAmountText);
    field("_rewardCoinsAmountText", _rewardCoinsAmountText);
    field("_hardPriceText", _hardPriceText);
    field("_buySound", _buySound);
    field("_widgetSettings", _widgetSettings).Polymorphic();
    Super::Describe(field);
}

void BuyTrickWindow::Inject(Injector& in) {
    Super::Inject(in);
    // Without an advert manager FindPlacement gives null and the window falls back to its state
    // without adverts.
    in.Optional(_advertManager);
    in(_noticeController);
    in(_widgetManager);
}

void BuyTrickWindow::Expose(Actions& action) {
    action("OnBuyClicked", &BuyTrickWindow::OnBuyClicked);
    action("OnAdsClicked", &BuyTrickWindow::OnAdsClicked);
}

Task<> BuyTrickWindow::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    // Held as a local pointer, so the config stays valid across the co_await below.
    const TrickConfigPtr config = Model().Config;
    Present(*config, {config->WindowDescriptionKey,
                      Localization::TextParameters(config->IntParams.begin(), config->IntParams.end())});
    ShowAmount(_rewardCoinsAmountText, config->RewardForCoins);
    ShowAmount(_rewardAdsAmountText, config->RewardForAds);
    UpdateAdvertState(*config);
    if (_packView) {
        co_await _packView->Initialize(config->Price, token);
    }
    if (_hardPriceText) {
        // Unlike the label, the price is required.
        _hardPriceText->SetText(std::to_string(Require(config->Price).Amount()));
    }
    // A window that was closed meanwhile has announced its hide already, and must not stop the clock after that.
    token.ThrowIfCancelled();
    _dispatcher->Dispatch(TrickEvent(TrickEvent::SHOW_BUY_WINDOW, config));
}

// Announces the hide before the base class starts hiding, so listeners hear of it at the beginning
// of the closing.
Task<> BuyTrickWindow::HideInitiation(CancellationToken token) {
    _widgetManager->Unregister(*this);
    _dispatcher->Dispatch(TrickEvent(TrickEvent::HIDE_BUY_WINDOW, Model().Config));
    return Super::HideInitiation(std::move(token));
}

// Closes the window even when the payment fails; BuyHelper may have opened the shop by then, and
// the result stays Nope.
void BuyTrickWindow::OnBuyClicked() {
    if (_tricksManager->BuyHelper(Model().Config->Item)) {
        OnBought(Model());
    }
    Hide().Forget();
}

Task<> BuyTrickWindow::OnAdsClicked() {
    // The player may close the window while the advert runs. Holding the model keeps the config
    // and the result alive until the reward has been paid.
    const auto model = SharedModel();
    const TrickConfig& config = *model->Config;
    const Ref<Advert::IAdvertPlacement> placement = FindPlacement(config);
    Advert::AdvertStatus status{};
    if (!placement || !placement->IsReady(status)) {
        // The advert can have expired since the button was drawn, so the state is refreshed along
        // with the notice.
        UpdateAdvertState(config);
        _noticeController->Show<UI::TextNoticeModel>("ads.rewarded.error");
        co_return;
    }
    placement->Display(status);
    const Advert::AdvertResult result = co_await placement->Watch();
    // Refreshed whatever the result, as watching may have used up the advert.
    UpdateAdvertState(config);
    if (result == Advert::AdvertResult::Success) {
        _tricksManager->BuyHelperForAds(config.Item, config.AdPlacementId);
        OnBought(*model);
        // Hides only if the window still shows the model this click began with; otherwise it would
        // close an offer it has nothing to do with.
        if (model == SharedModel()) {
            co_await Hide();
        }
    }
}

void BuyTrickWindow::OnBought(BuyTrickWindowModel& model) {
    model.Result = BuyTrickResult::Bought;
    PlaySound(_buySound);
}

// Asks for readiness afresh at each call; nothing here listens for an advert that becomes ready
// later.
void BuyTrickWindow::UpdateAdvertState(const TrickConfig& config) {
    if (_buttonsViewContainer) {
        const Ref<Advert::IAdvertPlacement> placement = FindPlacement(config);
        _buttonsViewContainer->SetState(placement && placement->IsReady() ? STATE_ADS : STATE_NO_ADS);
    }
}

Ref<Advert::IAdvertPlacement> BuyTrickWindow::FindPlacement(const TrickConfig& config) const {
    return _advertManager ? _advertManager->TryGetPlacement(config.AdPlacementId) : nullptr;
}

} // namespace Game::Tricks
