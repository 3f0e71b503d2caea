#include "standins/Notifications/NotificationsStandIn.h"

#include "foundation/Core.Common/TimeMachine.h"

using namespace Core::Notifications;

namespace StandIns {
namespace {

/// Holds a line of text for each scheduled notification, by the Unix second of its moment.
constexpr std::string_view ScheduleSection = "notifications/moments";
/// The same by the second on the wall clock of the zone in which it was sent, as earlier versions kept it.
constexpr std::string_view WallClockSection = "notifications/schedule";

} // namespace

void NotificationsStandIn::OnInjected() {
    const std::int64_t now = TimeMachine::NowUnixSeconds(false);
    for (const auto& [time, line] : Store().List(ScheduleSection)) {
        if (ParseLong(time) <= now) {
            Log::Info("[StandIns] While the game was closed, a phone would have shown: {}", Excerpt(line));
        }
    }
    // The zone that they were sent in is not known: the present one stands in for it.
    for (const auto& [time, line] : Store().List(WallClockSection)) {
        if (const auto local = ParseLong(time); local && TimeMachine::LocalToUnixSeconds(*local) <= now) {
            Log::Info("[StandIns] While the game was closed, a phone would have shown: {}", Excerpt(line));
        }
    }
}

void NotificationsStandIn::Send(PhoneNotification notification) {
    // The phone turns the wall-clock time into a moment as it takes the notification, and keeps to that moment when
    // the zone or summer time moves the clock.
    const std::int64_t moment = TimeMachine::LocalToUnixSeconds(notification.FireTime);
    Schedule(std::move(notification), moment);
}

void NotificationsStandIn::Schedule(PhoneNotification notification, std::int64_t moment) {
    if (!_channels.contains(notification.Channel)) {
        throw ArgumentError("There is no notification channel '{}'.", notification.Channel);
    }
    Store().Set(ScheduleSection, std::to_string(moment), notification.Title + " - " + notification.Text);
    _scheduled.push_back(std::move(notification));
    _moments.push_back(moment);
}

void NotificationsStandIn::CancelAll() {
    Store().Clear(ScheduleSection);
    Store().Clear(WallClockSection);
    _scheduled.clear();
    _moments.clear();
}

void NotificationsStandIn::Tick() {
    const auto due = std::ranges::find_if(
        _moments, [now = TimeMachine::NowUnixSeconds(false)](std::int64_t moment) { return moment <= now; });
    if (due == _moments.end()) {
        return;
    }
    const auto index = due - _moments.begin();
    PhoneNotification arrived = std::move(_scheduled[index]);
    const std::int64_t moment = *due;
    _scheduled.erase(_scheduled.begin() + index);
    _moments.erase(due);
    Store().Remove(ScheduleSection, std::to_string(moment));
    if (arrived.RepeatInterval > 0) {
        arrived.FireTime += arrived.RepeatInterval;
        Schedule(arrived, moment + arrived.RepeatInterval);
    }
    Received.Emit(arrived.IntentData);
}

Permission NotificationsStandIn::PostingPermission() const {
    const std::string stored = Store().Get("notifications", "permission").value_or("");
    return ParseEnum<Permission>(stored).value_or(Permission::NotRequested);
}

void NotificationsStandIn::SetPermission(Permission permission) {
    Store().Set("notifications", "permission", EnumName(permission));
}

Task<Permission> NotificationsStandIn::RequestPermission(std::string /*name*/) {
    co_await Reply();
    const Permission refusal =
        PostingPermission() == Permission::NotRequested ? Permission::Denied : Permission::DeniedForGood;
    const auto choice = co_await Overlay().Ask(
        {"Notifications", "Allow this game to send you notifications?", {"Allow", "Don't allow"}});
    SetPermission(choice == 0 ? Permission::Allowed : refusal);
    co_return PostingPermission();
}

} // namespace StandIns
