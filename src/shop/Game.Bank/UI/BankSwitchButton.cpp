/*
 * Opens and closes the shop through the bank manager, either for a press of the tab or for a
 * `BankEvent` raised elsewhere. An event is parked in `_event` while the switch runs, so that
 * `Show` can pass its details on. The badge is refreshed on enable and then by polling.
 */
#include "shop/Game.Bank/UI/BankSwitchButton.h"

namespace Game::Bank {

void BankSwitchButton::Describe(Fields& field) {
    field("_notification", _notification);
    field("_refreshInterval", _refreshInterval);
    field("_bankAdPlacement", _bankAdPlacement);
    Super::Describe(field);
}

void BankSwitchButton::Inject(Injector& in) {
    Super::Inject(in);
    in(_bankManager);
    in(_tutorialLocker);
    in.Optional(_advertManager);
}

void BankSwitchButton::Subscribe(Handlers& on) {
    on(BankEvent::SHOW, &BankSwitchButton::OnShowRequest);
    on(BankEvent::HIDE, &BankSwitchButton::Return);
}

bool BankSwitchButton::Refuses() {
    return _tutorialLocker->Check();
}

bool BankSwitchButton::Show(Task<>&) {
    if (Refuses()) {
        return false;
    }
    // Without a parked event the request is the player's own press, reported with the source
    // "bar".
    const BankEvent request = _event.value_or(BankEvent(BankEvent::SHOW, "bar", BankReason::User));
    return _bankManager->Show(request.Source, request.Reason, request.Options, request.ScrollTo) != nullptr;
}

bool BankSwitchButton::Hide(Task<>&) {
    _bankManager->Hide();
    return true;
}

void BankSwitchButton::OnUpdate() {
    if (Time::UnscaledElapsed() - _lastRefresh > _refreshInterval) {
        UpdateBadge();
    }
}

void BankSwitchButton::OnShowRequest(const BankEvent& event) {
    _event.emplace(event);
    // Clears the request on every way out, exceptions included, so that a later press does not
    // repeat its source or scroll target.
    const Finally handled([&] { _event.reset(); });
    Switch();
}

void BankSwitchButton::UpdateBadge() {
    // Stamped even without an advert manager, so that `OnUpdate` waits a full interval before
    // calling again.
    _lastRefresh = Time::UnscaledElapsed();
    if (_advertManager) {
        const auto placement = _advertManager->TryGetPlacement(_bankAdPlacement);
        _notification->SetState(placement && placement->IsReady() ? ACTIVE : INACTIVE);
    }
}

} // namespace Game::Bank
