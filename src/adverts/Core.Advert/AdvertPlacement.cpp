/*
 * Takes one placement from its readiness check to its reward. `Watch` attaches the placement to
 * the provider, asks for the display and waits on `_outcome`, which the provider's callbacks fill
 * through `Conclude`. While `_outcome` is set, `Status` answers `Progress`, so a second watch
 * cannot begin. The callbacks ignore data that is not this placement's own, and raise their events
 * before they let the waiting `Watch` go on.
 */
#include "adverts/Core.Advert/AdvertPlacement.h"

#include "adverts/Core.Advert/AdvertEvent.h"
#include "adverts/Core.Advert/AdvertRequirements.h"
#include "engine/platform/Clock.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "ui/Core.UI/Alerts/AlertModels.h"

namespace Core::Advert {

// Without an audio manager, which is an optional dependency, the advert is not muted.
bool ShouldMute(const Ref<Audio::IAudioManager>& audio) {
    return audio && (audio->Mute() || !audio->Sound());
}

std::shared_ptr<AdvertPlacement> AdvertPlacement::Create(Container& container, std::string segment, AdUnit unit,
                                                         std::shared_ptr<AdvertPlacementConfig> config) {
    const auto placement = std::dynamic_pointer_cast<AdvertPlacement>(config->PlacementType().Create());
    // The segment, unit and settings are filled in before injection, so that whatever runs during
    // it finds them in place.
    Require(placement)._segment = std::move(segment);
    placement->_unit = std::move(unit);
    placement->_config = std::move(config);
    container.InjectInto(*placement);
    return placement;
}

void AdvertPlacement::Inject(Injector& in) {
    in(_dispatcher);
    in(_windowManager);
    in.Optional(_audioManager);
    in(_provider);
    in(_keeper);
    in(_tracker);
    in.All(_revenueTrackers);
    in(_checker);
}

void AdvertPlacement::Dispose() {
    // Cancelled before `OnDispose`, so that a `Watch` still waiting for its advert is released.
    _cancellation.Cancel();
    OnDispose();
}

std::int64_t AdvertPlacement::Timeout() const {
    const auto failed = _checker->Test(_config->DisplayRequirements);
    // Only a watch interval has a wait to report: a target of 300 with 120 reached leaves 180. If
    // nothing fails, the cast gives null and the answer is 0, as it is for any other requirement.
    if (!std::dynamic_pointer_cast<RequirementAdvertWatchInterval>(failed)) {
        return 0;
    }
    return _checker->EvalTarget<std::int64_t>(failed) - _checker->EvalCurrent<std::int64_t>(failed);
}

bool AdvertPlacement::IsReady(AdvertStatus& status) {
    status = Status();
    return status == AdvertStatus::Ready || status == AdvertStatus::Instant;
}

AdvertStatus AdvertPlacement::Status() const {
    // The order of these checks decides the answer. A running watch comes before all else.
    // Requirements come before the instant check, so an instant reward still obeys them. The
    // instant check comes before the unit and the network, so it works offline and without an ad
    // unit.
    if (_outcome) {
        return AdvertStatus::Progress;
    }
    if (const Object* failed = AsObject(_checker->Test(_config->DisplayRequirements).get())) {
        // Intervals pass with time, so they give `Timeout`; any other failing requirement gives
        // `Disabled`.
        const bool passes =
            Is<RequirementAdvertDisplayInterval>(*failed) || Is<RequirementAdvertWatchInterval>(*failed);
        return passes ? AdvertStatus::Timeout : AdvertStatus::Disabled;
    }
    if (CheckInstant()) {
        return AdvertStatus::Instant;
    }
    if (_unit.ID().empty()) {
        return AdvertStatus::Disabled;
    }
    if (!Device::IsNetworkReachable()) {
        return AdvertStatus::Offline;
    }
    return _provider->IsReady(GetAdvertType(), _unit) ? AdvertStatus::Ready : AdvertStatus::Unready;
}

Task<AdvertResult> AdvertPlacement::Watch() {
    // Declared outside the guards, so that the report can read it on each way out; if the wait
    // throws, it is logged as `Unknown`.
    AdvertResult result = AdvertResult::Unknown;
    const Finally report([&] { Log::Info("[Advert] Placement {} - watch result {}", ID(), EnumName(result)); });
    if (!IsReady() || !_provider->Attach(this)) {
        co_return result = AdvertResult::Failure;
    }
    // Only the call that attached lets go: a second tap must not take the first one's reward away.
    const Finally release([this] {
        if (_provider) {
            _provider->Detach(this);
        }
        _outcome.reset();
    });

    // The outcome and its task exist before `Display` is called, so an answer that arrives inside
    // that call is not lost.
    const Task<AdvertData> outcome = _outcome.emplace().GetTask();
    AnnounceDisplay();
    _provider->Display(GetAdvertType(), _unit, ID(), ShouldMute(_audioManager));
    const Stopwatch stopwatch;
    AdvertData data = co_await WithCancellation(outcome, Token());
    // Counted in milliseconds from the return of `Display` to the answer.
    data.Watchtime = static_cast<int>(stopwatch.ElapsedMilliseconds());

    result = data.Result;
    _tracker->Track(result == AdvertResult::Success ? "advert_reward" : "advert_display_failure", GetAdvertType(), ID(),
                    _unit.Name(), data);
    // Only a failure brings up the alert; a dismissed advert returns without one. The placement
    // stays attached and in `Progress` until the player has closed the alert, because the release
    // runs when this function ends.
    if (result == AdvertResult::Failure) {
        const auto alert = _windowManager->Show<UI::AlertWindowModel>("nointernet.header", "nointernet.text",
                                                                      std::make_shared<UI::NoConnectionAlertIcon>());
        co_await alert->HideCompletion();
    }
    co_return result;
}

std::string AdvertPlacement::Trace() {
    // Tested here as well as in `Status`, because the status alone does not tell which requirement
    // blocks, nor how far it has got.
    if (const auto failed = _checker->Test(_config->DisplayRequirements)) {
        return fmt::format("[Advert] Placement {} - blocked by {} - Current={}, Target={}", ID(),
                           ParameterOf(AsObject(failed.get())->GetType()), _checker->EvalCurrent(failed).ToString(),
                           _checker->EvalTarget(failed).ToString());
    }
    AdvertStatus status{};
    const bool ready = IsReady(status);
    return fmt::format("[Advert] Placement {} - {}!", ID(), ready ? "ready" : EnumName(status));
}

void AdvertPlacement::OnAdDisplayed(const AdvertData& data) {
    if (IsOwn(data)) {
        // This does not conclude the watch, which goes on until the advert fails, is hidden or
        // gives its reward.
        Raise(AdvertEvent::DISPLAY_SUCCESS);
    }
}

void AdvertPlacement::OnAdDisplayFailed(const AdvertData& data) {
    if (IsOwn(data)) {
        Raise(AdvertEvent::DISPLAY_FAILURE);
        Conclude(data);
    }
}

void AdvertPlacement::OnAdHidden(const AdvertData& data) {
    if (!IsOwn(data)) {
        return;
    }
    if (data.Result == AdvertResult::Dismiss) {
        Raise(AdvertEvent::DISMISS);
    } else if (data.Result == AdvertResult::Success) {
        AnnounceSuccess(data, true);
    }
    // Every result ends the watch, even one that raises no event above, or `Watch` would wait on.
    Conclude(data);
}

void AdvertPlacement::OnAdReceivedReward(const AdvertData& data) {
    if (IsOwn(data)) {
        AnnounceSuccess(data, true);
        Conclude(data);
    }
}

void AdvertPlacement::OnAdRevenuePaid(const AdvertData& data) {
    // Revenue is passed to each tracker on its own account; it neither ends the watch nor counts
    // as a success.
    if (IsOwn(data)) {
        for (const auto& tracker : _revenueTrackers) {
            tracker->Track(data);
        }
    }
}

void AdvertPlacement::AnnounceDisplay() {
    // Announces the request to display; `DISPLAY_SUCCESS` follows once the provider confirms it.
    _tracker->Track("advert_display", GetAdvertType(), ID(), _unit.Name(), {});
    Raise(AdvertEvent::DISPLAY);
}

void AdvertPlacement::AnnounceSuccess(const AdvertData& data, bool count) {
    // Journalled before the event goes out, so that listeners who test intervals or counts already
    // see this watch.
    Record(AdvertAction::Watch, count);
    if (Constants::Admin()) {
        Log::Info("[Advert] {} success True, {}", EnumName(GetAdvertType()), count ? "countable" : "none countable");
    }
    _dispatcher->Dispatch(AdvertEvent(AdvertEvent::SUCCESS, GetAdvertType(), ID(), data, count));
}

void AdvertPlacement::Conclude(const AdvertData& data) {
    // A copy, because the watch goes on inside this call and drops the member.
    if (const auto outcome = _outcome) {
        // The first answer stands, as a later one cannot replace it; with no watch running, the
        // answer is dropped.
        outcome->TrySetResult(data);
    }
}

void AdvertPlacement::Raise(std::string_view type) {
    _dispatcher->Dispatch(AdvertEvent(type, GetAdvertType(), ID()));
}

void AdvertPlacement::Record(AdvertAction action, bool count) {
    // Stamped by the same clock that the journal's queries compare with, so that periods measure
    // correctly.
    _keeper->Log({ID(), GetAdvertType(), action, TimeMachine::NowUnixSeconds()}, count);
}

} // namespace Core::Advert
