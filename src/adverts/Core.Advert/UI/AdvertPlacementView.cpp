/*
 * Turns a placement's status into the state of a button. Refresh does the work and stores the
 * status, which Display later hands back to the placement, so Display reports what was last shown.
 * It runs on transactions, readiness events, enabling, the end of the countdown, and at the latest
 * after each interval in OnUpdate.
 */
#include "adverts/Core.Advert/UI/AdvertPlacementView.h"

#include "adverts/Core.Advert/AdvertEvent.h"
#include "economy/Core.Items/Transaction.h"
#include "foundation/Core.Common/TimeText.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Core::Advert {

void AdvertPlacementView::Describe(Fields& field) {
    field("_container", _container);
    field("_advertBadge", _advertBadge);
    field("_timer", _timer);
    field("_refreshInterval", _refreshInterval);
}

void AdvertPlacementView::Subscribe(Handlers& on) {
    on(Items::TransactionEvent::COMPLETE, &AdvertPlacementView::Refresh);
    for (const std::string_view type : AdvertEvent::ReadinessChanges) {
        on(type, &AdvertPlacementView::Refresh);
    }
}

void AdvertPlacementView::Initialize(Ref<IAdvertPlacement> placement) {
    _placement = std::move(placement);
    if (_timer) {
        _timer->OnComplete(Weakly(this, &AdvertPlacementView::Refresh));
    }
    if (_advertBadge && _placement) {
        _advertBadge->Initialize(_placement->ID());
    }
    Refresh();
}

void AdvertPlacementView::Refresh() {
    // Stamped before the early return, so that a used view also waits a whole interval for its
    // next pass.
    _refreshedAt = Time::UnscaledElapsed();
    if (_used) {
        _container->SetState("Used");
        return;
    }

    // Stays in force when there is no placement.
    _status = AdvertStatus::Unready;
    if (_placement) {
        _placement->IsReady(_status);
    }
    _container->SetState(_status);
    // Only the placement can have set Timeout, so it is not null here.
    if (_timer && _status == AdvertStatus::Timeout) {
        _timer->Countdown(_placement->Timeout(),
                          [](std::int64_t seconds) { return TimeText::Format(seconds, TimeFormat::timer_mm_ss, ":"); });
    }
}

void AdvertPlacementView::SetUsed(bool used) {
    // The exchange yields the old value, so setting the same value twice refreshes nothing.
    if (std::exchange(_used, used) != used) {
        Refresh();
    }
}

void AdvertPlacementView::Display() {
    if (_placement) {
        _placement->Display(_status);
    }
}

Task<AdvertResult> AdvertPlacementView::Watch() {
    return _placement ? _placement->Watch() : Task<AdvertResult>::FromResult(AdvertResult::Failure);
}

void AdvertPlacementView::ShowUnreadyNotice() {
    _noticeController->Show<UI::TextNoticeModel>("ads.rewarded.error");
}

void AdvertPlacementView::ShowTimeoutNotice() {
    _noticeController->Show<UI::TextNoticeModel>("ads.rewarded.cooldown");
}

void AdvertPlacementView::OnUpdate() {
    // Any refresh moves this moment on: with an interval of 2, one at second 10 puts the next past
    // second 12.
    if (Time::UnscaledElapsed() - _refreshedAt > _refreshInterval) {
        Refresh();
    }
}

} // namespace Core::Advert
