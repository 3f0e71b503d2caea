/*
 * Keeps a HUD button in step with the player's stock and turns taps into actions. UpdateState
 * derives one of three states from the catalogue, the unlock data and the item count, and OnClick
 * acts on that state. Completed transactions refresh the button once their animation has arrived,
 * so the number changes when the item lands.
 */
#include "economy/Game.CoreKernel.Tricks/UI/TrickButton.h"

#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"

namespace Game::Tricks {

namespace {

// 99 is written out, 100 becomes "99+".
constexpr int LargestCountShown = 99;
constexpr int HintWidth = 600;

} // namespace

void TrickButton::Describe(Fields& field) {
    field("_trickReference", _trickReference);
    field("_priceValue", _priceValue);
    field("_button", _button);
    field("_stateViewContainer", _stateViewContainer);
    field("_amount", _amount);
    field("_counterAnimator", _counterAnimator);
    field("_rootAnimator", _rootAnimator);
    field("_tooltipAnchor", _tooltipAnchor);
}

void TrickButton::Inject(Injector& in) {
    in(_tricksManager);
    in(_itemManager);
    in(_tooltipController);
    in(_tricksConfig);
}

void TrickButton::Subscribe(Handlers& on) {
    // After the fly-out, which tells the context what there is to wait for.
    on(Items::TransactionEvent::COMPLETE, &TrickButton::OnTransactionComplete, std::numeric_limits<int>::max());
    on(TrickEvent::HIGHLIGHT, &TrickButton::OnHelperHighlight);
    on(TrickEvent::REMOVE_HIGHLIGHT, &TrickButton::OnHelperRemoveHighlight);
}

void TrickButton::Expose(Actions& action) {
    action("OnClick", &TrickButton::OnClick);
}

void TrickButton::UpdateState() {
    const TrickConfigPtr config = _tricksManager->Get(_trickReference);
    if (config) {
        _button->SetEnabled(true);
    }
    // Locked is the fallback, which also covers a reference that is not in the catalogue.
    _state = State::Locked;
    // A booster without an unlock level counts as open, since there is no level at which it could
    // unlock. A stock of 0 then makes it purchasable, 1 or more available.
    if (config && (_tricksManager->IsHelperUnlocked(config) || !_tricksManager->TryGetHelperUnlockLevel(*config))) {
        _count = _itemManager->GetAmount(_trickReference);
        _state = _count > 0 ? State::Available : State::Purchasable;
        _amount->SetText(_count > LargestCountShown ? "99+" : std::to_string(_count));
        if (_priceValue) {
            _priceValue->SetText(std::to_string(Require(config->Price).Amount()));
        }
    }
    _stateViewContainer->SetState(ToLower(EnumName(_state)));
}

// An empty reference makes the button ignore taps. TricksLocker holds back purchases alone; a
// booster in stock still goes to the consumers.
void TrickButton::OnClick() {
    if (!IsActive()) {
        return;
    }
    if (_state == State::Locked) {
        ShowLockedHint();
    } else if (_state == State::Available) {
        _tricksManager->TryApplyTrick(_trickReference).Forget();
    } else if (!_tricksManager->IsTricksLocked()) {
        BuyAndUse().Forget();
    }
    UpdateState();
}

Task<> TrickButton::OnTransactionComplete(Items::TransactionEvent event) {
    if (!event.Transaction.Touches(_trickReference)) {
        co_return;
    }
    // Read before the wait, while _count still holds the number on display.
    const int newCount = _itemManager->GetAmount(_trickReference);
    // Waits for the fly-out to reach the button; the token ends the wait if the button is
    // destroyed first.
    co_await WithCancellation(event.Transaction.Context->GetAnimationSource(_trickReference, true), DestroyToken());

    // Both comparisons must come before UpdateState, which overwrites _count and _state. Going
    // from 2 to 3 triggers the counter animation, from 3 to 2 does not.
    const bool increased = _count < newCount;
    const bool wasLocked = _state == State::Locked;
    UpdateState();
    // Play checks the new state, so a button that is still locked stays quiet.
    if (wasLocked) {
        Play("HelperFxUnlock");
    }
    if (increased && _counterAnimator) {
        _counterAnimator->SetTrigger("Increase");
    }
    _count = newCount;
}

void TrickButton::Play(std::string_view animation) const {
    if (_state != State::Locked && _rootAnimator) {
        _rootAnimator->Play(animation);
    }
}

void TrickButton::ShowLockedHint() const {
    UI::TooltipParameters parameters(_tooltipAnchor, UI::TooltipPosition::Above);
    parameters.MaxWidth = HintWidth;
    _tooltipController->Show(UI::TooltipModel::CreateTextTooltip(parameters, _tricksConfig->LockedHintMessageKey));
}

// Uses the booster straight after a successful purchase, so one tap does both; a declined purchase
// ends here.
Task<> TrickButton::BuyAndUse() {
    if (co_await _tricksManager->BuyHelperProcess(_trickReference)) {
        co_await _tricksManager->TryApplyTrick(_trickReference);
    }
}

} // namespace Game::Tricks
