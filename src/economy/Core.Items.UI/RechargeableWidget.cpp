/*
 * Shows one of two modes, unlimited or consumable, on a timer, a state container and the button of
 * the base widget, each of which may be absent. Refresh derives everything from the managers, and
 * runs whenever the count is updated or the countdown ends.
 */
#include "economy/Core.Items.UI/RechargeableWidget.h"

#include "economy/Core.Items/Recharge/RechargeManager.h"
#include "economy/Core.Items/Recharge/Rechargeable.h"
#include "foundation/Core.Common/TimeText.h"

namespace Core::Items {

namespace {

std::string ShortTime(std::int64_t seconds) {
    return TimeText::Format(seconds, TimeFormat::d_h_m_s_short, " ");
}

} // namespace

void RechargeableWidget::Describe(Fields& field) {
    field("_timer", _timer);
    field("_stateContainer", _stateContainer);
    Super::Describe(field);
}

void RechargeableWidget::Inject(Injector& in) {
    Super::Inject(in);
    in(_rechargeManager);
}

void RechargeableWidget::OnStart() {
    Super::OnStart();
    if (_timer) {
        _timer->OnComplete(Weakly(this, &RechargeableWidget::OnTimerComplete));
    }
}

void RechargeableWidget::OnTimerComplete() {
    // While unlimited time is left the display still holds, so the end of a countdown changes
    // nothing.
    if (UnlimitedSeconds() <= 0) {
        Refresh();
    }
}

void RechargeableWidget::Refresh() {
    const auto found = _rechargeManager->Get(GetItem());
    const Rechargeable& rechargeable = Require(found);
    const bool unlimited = UnlimitedSeconds() > 0;
    if (_timer) {
        // Unlimited time comes first: with 90 seconds of it left, the timer counts down 90
        // whatever the recharge needs. If neither has time left, the timer is reset rather than
        // started at 0.
        const std::int64_t seconds = unlimited ? UnlimitedSeconds() : rechargeable.GetRechargeTime(false);
        if (seconds > 0) {
            _timer->Countdown(seconds, ShortTime);
        } else {
            _timer->Reset().Refresh();
        }
    }
    if (_stateContainer) {
        _stateContainer->SetState(unlimited ? UNLIMITED : CONSUMABLE);
    }
    if (_moarButton) {
        // More units are offered only when some are missing and the player is not in an unlimited
        // period.
        _moarButton->Owner().SetActive(!unlimited && rechargeable.Missing() > 0);
    }
}

} // namespace Core::Items
