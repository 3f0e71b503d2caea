#include "meta/Game.Auction/UI/AuctionSwitchButton.h"

namespace Game::Auction {

void AuctionSwitchButton::Describe(Fields& field) {
    field("_tooltipAnchor", _tooltipAnchor);
    field("_stateViewContainer", _stateViewContainer);
    field("_notificator", _notificator);
    field("_flyItemReaction", _flyItemReaction);
    field("_checkInterval", _checkInterval);
    Super::Describe(field);
}

void AuctionSwitchButton::Inject(Injector& in) {
    Super::Inject(in);
    in(_tutorialLocker);
    in(_tooltipController);
    in(_auctionManager);
    in(_progressionManager);
}

void AuctionSwitchButton::Subscribe(Handlers& on) {
    on(AuctionEvent::SHOW, &AuctionSwitchButton::OnRequestAuctionShow);
    on(TradeItemEvent::UPDATED, &AuctionSwitchButton::CheckUpdates);
}

bool AuctionSwitchButton::Refuses() {
    // The lock shows its notice, as the shop's tab does.
    if (_tutorialLocker->Check()) {
        return true;
    }
    if (!_auctionManager->IsActive()) {
        const int levelsLeft = _auctionManager->LevelToUnlock() - _progressionManager->GlobalLevelID();
        _tooltipController->Show(UI::TooltipModel::CreateTextTooltip(
            *_tooltipAnchor, {"auction.main.hudhint", levelsLeft}, UI::TooltipPosition::Above));
        return true;
    }
    return false;
}

bool AuctionSwitchButton::Show(Task<>&) {
    if (Refuses()) {
        return false;
    }
    CheckUpdates();
    _flyItemReaction->SetEnabled(false);
    _isCurrent = true;
    ReturnWhenClosed(_auctionManager->Show(std::exchange(_auto, false) ? "win" : "bar")).Forget();
    return true;
}

bool AuctionSwitchButton::Hide(Task<>& task) {
    _isCurrent = false;
    if (const auto window = _auctionManager->Hide()) {
        task = SuppressCancellation(window->HideCompletion());
    }
    _flyItemReaction->SetEnabled(true);
    return true;
}

void AuctionSwitchButton::OnEnable() {
    if (_auctionManager) {
        _stateViewContainer->SetState(_auctionManager->IsActive() ? "Available" : "Not Available");
        CheckUpdates();
    }
}

void AuctionSwitchButton::OnUpdate() {
    if (Time::UnscaledElapsed() - _lastCheckTime > _checkInterval) {
        _lastCheckTime = Time::UnscaledElapsed();
        CheckUpdates();
    }
}

void AuctionSwitchButton::OnRequestAuctionShow() {
    _auto = true;
    Switch();
}

Task<> AuctionSwitchButton::ReturnWhenClosed(std::shared_ptr<UI::IUILifecycle> window) {
    // The back key closes the window without a word to the menu, which would then take this tab for the open one. So
    // does a window that is called off before it closes.
    co_await window->HideInitiation().Settled();
    if (_isCurrent) {
        Return();
    }
}

void AuctionSwitchButton::CheckUpdates() {
    // A tab that is still locked answers a tap only with the levels left to win, so it invites none.
    const bool hasUpdates = _auctionManager->IsActive() && _auctionManager->HasUpdates();
    if (std::exchange(_notificatorShown, hasUpdates) == hasUpdates) {
        return;
    }
    if (hasUpdates) {
        _notificator->Show();
    } else {
        _notificator->Hide(true);
    }
}

} // namespace Game::Auction
