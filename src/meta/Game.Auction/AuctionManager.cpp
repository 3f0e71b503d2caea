/*
 * Carries out what the interface asks of the auction: showing its window, putting finds on sale,
 * selling them at once to the appraiser, and selling appraisers. Finds leave through HandOver and
 * gains arrive through Grant, both as transactions of the item manager, while the slots belong to
 * the trade controller. Steps that can fail come before those that take something, so a refusal
 * leaves the player's finds as they were.
 */
#include "meta/Game.Auction/AuctionManager.h"

#include "economy/Core.Items/PackExtensions.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "meta/Game.Auction/UI/AppraiserPurchaseWindow.h"
#include "meta/Game.Auction/UI/AppraiserResultWindow.h"
#include "meta/Game.Auction/UI/AuctionWindowModel.h"
#include "tutorial/Game.Advisor/HandAdvisorModels.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Game::Auction {

void AuctionTracker::TrackWindow(const std::string& source) const {
    // Analytics are injected as optional, so without them the window goes untracked.
    if (_analytics) {
        _analytics->LogEvent("window_showed", {{"param_str_a", "auction"}, {"param_str_c", source}});
    }
}

void AuctionManager::Inject(Injector& in) {
    in(_settings);
    in(_tradeController);
    in(_inventoryController);
    in(_proxyController);
    in(_requirementChecker);
    in(_windowManager);
    in(_noticeController);
    in(_itemManager);
    in(_audioManager);
    in.Optional(_advisorController);
    in(_dispatcher);
    in(_tracker);
}

// The proxy shares ownership of both, which keeps them alive for the notifications after the scene
// has gone; the manager of the next scene replaces them. They are set as a pair, and the
// notification producer relies on that when it tests the settings alone.
void AuctionManager::OnInjected() {
    _proxyController->Manager = Share(this);
    _proxyController->Settings = _settings;
}

std::shared_ptr<UI::IUILifecycle> AuctionManager::Show(const std::string& source) {
    if (!IsActive()) {
        return nullptr;
    }
    // The window gets copies of the slots and finds as they stand now; later changes to the
    // profile do not show in these models.
    _windowModel =
        _windowManager->Show<AuctionWindowModel>(_tradeController->GetModel(), _inventoryController->GetModel());
    _tracker->TrackWindow(source);
    return _windowModel;
}

std::shared_ptr<UI::IUILifecycle> AuctionManager::Hide() {
    if (!_windowModel || !IsActive()) {
        return nullptr;
    }
    _windowManager->Hide(_windowModel);
    return _windowModel;
}

// The find is handed over only once a slot has taken it, so a bid refused at an earlier check
// costs nothing. Of the refusals, only the lack of a free slot shows the player a hint.
bool AuctionManager::TryBid(const InventoryItemModel& entry, int anchorIndex) {
    if (!_inventoryController->CanSell(entry)) {
        return false;
    }
    if (_tradeController->FreeCount() == 0) {
        _noticeController->Show<UI::TextNoticeModel>("auction.main.hint");
        return false;
    }
    if (!_tradeController->TryBid(entry, anchorIndex)) {
        return false;
    }
    HandOver(entry, _settings->Analytics.BidTradeItem);
    return true;
}

// Takes the entry by value, because the coroutine goes on using it after the window's wait, when a
// caller's reference may no longer hold.
Task<bool> AuctionManager::TryAppraiser(InventoryItemModel entry) {
    const AuctionAnalyticsSettings& sources = _settings->Analytics;
    // The verdict is drawn before the appraiser is spent: settings without one must not cost the player it.
    const auto verdict = WeightedRandomization::Choose(_settings->AppraiserProbabilities);
    if (!verdict) {
        Log::Error("[Auction] The appraiser has no verdicts to give");
        co_return false;
    }
    // The find is checked first, because Apply spends the appraiser as soon as it is evaluated.
    // The short circuit thus keeps the appraiser when the find cannot be sold.
    if (!_inventoryController->CanSell(entry) ||
        !_itemManager->Apply({Items::Consumable(AppraiserItem(), -1), sources.SpendAppraiser})) {
        co_return false;
    }
    // A verdict of 1.5 on a find worth 200 pays 300.
    const int price = RoundToInt(verdict->Fraction * static_cast<float>(entry.RewardAmount));
    const Items::ItemReference& currency = _settings->FinalRewardCurrency;
    // The appraiser is already spent here, but the payment and the loss of the find wait until the
    // window begins to hide.
    co_await _windowManager->Show<AppraiserResultWindowModel>(entry, verdict->Result, price, currency)
        ->HideInitiation();

    Grant(currency, price, sources.BidTradeItem);
    HandOver(entry, sources.ApplyAppraiser);
    co_return true;
}

Task<> AuctionManager::PurchaseAppraiser() {
    using namespace Bank;
    // Price and amount are read once, before the wait, so that the purchase charges and grants
    // what the window offered.
    const Price price = _settings->AppraiserItemPrice;
    const int amount = _settings->AppraisersAmountForPrice;
    const auto offer = _windowManager->Show<AppraiserPurchaseWindowModel>(price, amount, AppraiserItem());
    co_await offer->HideInitiation();
    // Only an explicit cancel ends the purchase here; every other result goes on to payment.
    if (offer->Result == WindowConfirmationResult::Cancel) {
        co_return;
    }

    const AuctionAnalyticsSettings& sources = _settings->Analytics;
    // The appraisers are granted only if the price could be taken. If not, the bank is asked to
    // open, with the currency that the price is in.
    if (_itemManager->Apply({Items::Negate(price), sources.BuyAppraiser})) {
        Grant(AppraiserItem(), amount, sources.BuyAppraiserSource);
        _audioManager->PlaySound(_settings->AppraiserPurchaseSuccessSfx);
    } else {
        _audioManager->PlaySound(_settings->AppraiserPurchaseFailSfx);
        _dispatcher->Dispatch(
            BankEvent(BankEvent::SHOW, sources.BuyAppraiser, BankReason::None, {}, price->Reference()));
    }
}

// The event goes out on every call, with or without an advisor. The hand is shown only if none is
// up yet, and its task is left to run by itself so that the caller need not wait for it.
void AuctionManager::ShowAdvisor() {
    _dispatcher->Dispatch(AuctionEvent::SCREEN_SHOWN);
    if (_advisorController && !_advisorModel) {
        PointHome().Forget();
    }
}

void AuctionManager::TryHideAdvisor() {
    // The field is cleared before hiding, so a further call finds null and does nothing. A hand
    // can be set only where there is an advisor controller, so that needs no test here.
    if (const auto hand = std::exchange(_advisorModel, nullptr)) {
        _advisorController->Hide(hand);
    }
}

Task<> AuctionManager::PointHome() {
    const auto home =
        std::make_shared<Lerping::AnimationTargetTransform>(UI::AnchorManager::GetAnchor("switch_home_button"));
    _advisorModel =
        _advisorController->Show<Advisor::TapHandAdvisorModel>(home, UI::UILayer::Overlay, false, 45.0f, 1.0f);
    co_await Delay(2);
    TryHideAdvisor();
}

// Both callers ask CanSell beforehand, as the result of the transaction is not looked at here.
void AuctionManager::HandOver(const InventoryItemModel& entry, const std::string& source) {
    Items::Transaction spend(Items::Negate(entry.AsPack()), source);
    // Counted before the transaction is applied, hence the 1 taken off: with 5 rare items held, 4
    // are reported, the number left after the sale.
    spend.AddAnalyticsParameter("param_b", _inventoryController->CalculateTotalRareItems() - 1);
    spend.AddAnalyticsParameter("param_str_b", "item_rar");
    _itemManager->Apply(spend);
    _inventoryController->RemoveItem(entry);
}

// The same pack goes into the transaction and into its anchor context, so that what flies across
// the screen matches what is granted.
void AuctionManager::Grant(const Items::ItemReference& item, int amount, const std::string& source) {
    const Items::PackPtr pack = Items::Consumable(item, amount);
    const auto context = std::make_shared<Items::AnchorContext>();
    context->AddPacks({pack});
    _itemManager->Apply({pack, source, context});
}

} // namespace Game::Auction
