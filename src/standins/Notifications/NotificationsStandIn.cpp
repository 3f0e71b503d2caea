#include "standins/Notifications/NotificationsStandIn.h"

#include "foundation/Core.Common/TimeMachine.h"

using namespace Core::Notifications;

namespace StandIns {
namespace {

/// Holds a line of text for each scheduled notification, by its time.
constexpr std::string_view ScheduleSection = "notifications/schedule";

} // namespace

void NotificationsStandIn::OnInjected() {
    for (const auto& [time, line] : Store().List(ScheduleSection)) {
        if (ParseLong(time) <= TimeMachine::NowSeconds(false)) {
            Log::Info("[StandIns] While the game was closed, a phone would have shown: {}", Excerpt(line));
        }
    }
}

void NotificationsStandIn::Send(PhoneNotification notification) {
    if (!_channels.contains(notification.Channel)) {
        throw ArgumentError("There is no notification channel '{}'.", notification.Channel);
    }
    Store().Set(ScheduleSection, std::to_string(notification.FireTime), notification.Title + " - " + notification.Text);
    _scheduled.push_back(std::move(notification));
}

void NotificationsStandIn::CancelAll() {
    Store().Clear(ScheduleSection);
    _scheduled.clear();
}

void NotificationsStandIn::Tick() {
    const auto due = std::ranges::find_if(
        _scheduled, [](const PhoneNotification& one) { return one.FireTime <= TimeMachine::NowSeconds(false); });
    if (due == _scheduled.end()) {
        return;
    }
    PhoneNotification arrived = std::move(*due);
    _scheduled.erase(due);
    Store().Remove(ScheduleSection, std::to_string(arrived.FireTime));
    if (arrived.RepeatInterval > 0) {
        arrived.FireTime += arrived.RepeatInterval;
        Send(arrived);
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
