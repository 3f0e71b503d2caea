/*
 * Shows one sale slot and carries out its buttons. Init stores a copy of the slot's model and
 * draws everything from it, and an update event for the same anchor index runs Init again, so the
 * view follows the trade controller's events. While a sale is in process, OnUpdate refreshes the
 * clock and the speed-up price at intervals. The click handlers pass the stored model to the
 * controllers and play a sound for the outcome.
 */
#include "meta/Game.Auction/UI/TradeElementComponent.h"

#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"
#include "meta/Game.Auction/UI/SpeedupWindow.h"

namespace Game::Auction {

void TradeElementComponent::Describe(Fields& field) {
    field("_stateViewContainer", _stateViewContainer);
    field("_stateMap", _stateMap);
    field("_itemView", _itemView);
    field("_unlockPriceView", _unlockPriceView);
    field("_rewardView", _rewardView);
    field("_successAddTradeSfx", _successAddTradeSfx);
    field("_failAddTradeSfx", _failAddTradeSfx);
    field("_spendCoinsSfx", _spendCoinsSfx);
    field("_speedupPriceText", _speedupPriceText);
    field("_speedupPriceState", _speedupPriceState);
    field("_timerText", _timerText);
    field("_refreshInterval", _refreshInterval);
}

void TradeElementComponent::Inject(Injector& in) {
    in(_tradeController);
    in(_inventoryController);
    in(_auctionManager);
    in(_windowManager);
    in(_audioManager);
    in(_dispatcher);
}

void TradeElementComponent::Subscribe(Handlers& on) {
    on(TradeItemEvent::UPDATED, &TradeElementComponent::OnTradeItemUpdated);
}

void TradeElementComponent::Expose(Actions& action) {
    action("OnUnlockClicked", &TradeElementComponent::OnUnlockClicked);
    action("OnAddTradeClicked", &TradeElementComponent::OnAddTradeClicked);
    action("OnSpeedupClicked", &TradeElementComponent::OnSpeedupClicked);
    action("OnClaimClicked", &TradeElementComponent::OnClaimClicked);
}

Task<> TradeElementComponent::Init(TradeItemModel model) {
    _model = model;
    ShowState();
    RefreshTimer();
    const Task<> prices =
        WhenAll({_unlockPriceView->Initialize(_tradeController->Settings().UnlockSlotPrice, DestroyToken()),
                 _rewardView->Initialize(_tradeController->CalculateReward(model), DestroyToken())});
    // A slot without an item leaves the picture as it was; the look chosen by ShowState has to
    // suit that.
    if (model.ItemReference) {
        // Hidden until the new picture is in, so that the previous item isn't seen in its place.
        _itemView->Owner().SetActive(false);
        co_await _itemView->Initialize(model.ItemReference);
        _itemView->Owner().SetActive(true);
    }
    co_await prices;
}

void TradeElementComponent::MarkAsFree() {
    TradeItemModel& model = Require(_model);
    // Marks only this component's copy. ShowState and OnSpeedupClicked read the flag from there,
    // and the next update event for the slot replaces the copy.
    model.IsTutorial = true;
    // A sale that is under way keeps its end, which a lesson begun again finds some minutes on.
    if (model.State != TradeItemState::InProcess) {
        model.State = TradeItemState::InProcess;
        // In Unix seconds: with a TradeTime of 600, a sale begun at 1000 ends at 1600.
        model.CompletionTime = TimeMachine::NowUnixSeconds() + _tradeController->Settings().TradeTime;
    }
    ShowState();
    RefreshTimer();
}

std::optional<std::string> TradeElementComponent::GetStringState() const {
    // The first entry for the state wins if the map names it twice.
    const auto found = std::ranges::find(_stateMap, Require(_model).State, &StateMapItem::State);
    return found == _stateMap.end() ? std::nullopt : std::optional(found->StringState);
}

void TradeElementComponent::ShowState() {
    _stateViewContainer->SetState(GetStringState().value_or(""));
    // The button says what the speed-up window will ask for.
    _speedupPriceState->SetState(Require(_model).IsTutorial ? "Free" : "Regular");
}

void TradeElementComponent::OnUpdate() {
    // A lesson's free sale counts down as well: its clock shows the time truly left.
    const bool running = _model && _model->State == TradeItemState::InProcess;
    // Slots in other states have no countdown, so their texts change only through Init or
    // MarkAsFree.
    if (running && Time::UnscaledElapsed() - _lastRefreshTime >= _refreshInterval) {
        RefreshTimer();
    }
}

void TradeElementComponent::RefreshTimer() {
    _lastRefreshTime = Time::UnscaledElapsed();
    // Clamped at zero, so a sale whose end has passed doesn't show negative time: an end at 1000
    // seen at 1075 gives 0, not -75. The price below is counted from the same value, which keeps
    // the two texts in step.
    const std::int64_t eta = std::max<std::int64_t>(_model->CompletionTime - TimeMachine::NowUnixSeconds(), 0);
    _timerText->UpdateText(TimeText::Format(eta, TimeFormat::timer_mm_ss, ":"));
    _speedupPriceText->UpdateText(std::to_string(_tradeController->CountSpeedupPrice(eta)));
}

void TradeElementComponent::OnTradeItemUpdated(const TradeItemEvent& event) {
    // Every slot's element receives the event; one that has no model yet ignores it.
    if (_model && _model->AnchorIndex == event.Model.AnchorIndex) {
        Init(event.Model).Forget();
    }
}

void TradeElementComponent::OnUnlockClicked() {
    PlayOutcome(_tradeController->TryUnlock(Require(_model)), _spendCoinsSfx);
}

void TradeElementComponent::OnAddTradeClicked() {
    // The player doesn't choose here: the first item that the inventory controller offers goes on
    // sale.
    const std::optional<InventoryItemModel> entry = _inventoryController->TryGetFirstItem();
    if (!entry) {
        _dispatcher->Dispatch(AuctionEvent::FAIL_ADD_TRADE);
        _audioManager->PlaySound(_failAddTradeSfx);
        _auctionManager->ShowAdvisor();
        return;
    }
    // Bids for this very slot, where a bid from the inventory list names none of the elements.
    const bool onSale = _auctionManager->TryBid(*entry, Require(_model).AnchorIndex);
    PlayOutcome(onSale, _successAddTradeSfx);
    if (onSale) {
        // Tells the find's entry in the inventory list to hide, and only after the bid was
        // accepted.
        _dispatcher->Dispatch(InventoryItemEvent(InventoryItemEvent::BIDDED, *entry));
    }
}

Task<> TradeElementComponent::OnSpeedupClicked() {
    // Copied before the wait, because an update event may replace the model while the window is
    // open.
    const bool free = Require(_model).IsTutorial;
    const auto offer = _windowManager->Show<SpeedupWindowModel>(_model->CompletionTime, free);
    // Resumes once the window begins to hide, which is after CloseInternal has written Result.
    co_await offer->HideInitiation();
    // A free offer can't be cancelled, so it goes through whatever Result says.
    if (free || offer->Result != WindowConfirmationResult::Cancel) {
        PlayOutcome(_tradeController->TrySpeedup(*_model, free), _spendCoinsSfx);
    }
}

void TradeElementComponent::PlayOutcome(bool succeeded, const Audio::AudioReference& success) const {
    // Refusals share one sound; the caller supplies only the one for success.
    _audioManager->PlaySound(succeeded ? success : _failAddTradeSfx);
}

} // namespace Game::Auction
