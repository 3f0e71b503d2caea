/*
 * Gives testers a menu to send one kind of notification, rebuild or clear the schedule, and see
 * what is pending. The list is built from the producers' keys, and the buttons call the manager,
 * so a test leaves the same traces in the profile as the real schedule.
 */
#include "services/Core.Notifications/NotificationCheats.h"

#include "app/Core.Cheats/CheatEvent.h"
#include "app/Core.Cheats/CheatItems.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"

namespace Core::Notifications {

using namespace Cheats;

void NotificationCheats::Inject(Injector& in) {
    in(_manager);
    in(_dispatcher);
}

std::vector<CheatList> NotificationCheats::Cheats() {
    std::vector<std::string> keys;
    for (const auto& producer : _manager->Producers()) {
        std::ranges::move(producer->NotificationKeys(), std::back_inserter(keys));
    }
    // Items takes the first key as the selection, so an empty list must not reach it.
    return {{"Notification", keys.empty() ? CheatItems{Make<Text>("No notifications")} : Items(keys), 1100}};
}

CheatItems NotificationCheats::Items(std::vector<std::string> keys) {
    // Copied before the keys are moved into the dropdown below. Building the list anew also sets
    // the selection back to the first key.
    _selectedNotificationKey = keys.front();
    // The callbacks hold a bare `this`, so the provider must outlive the items it hands out.
    const auto select = [this](std::string key) { return _selectedNotificationKey = std::move(key); };
    return {Row("", {Make<Dropdown>(_selectedNotificationKey, std::move(keys), select),
                     Make<Button>(">", [this] { return SendSelected(); })}),
            Row("", {Make<Button>("Schedule All", [this] { _manager->ScheduleAll(); }),
                     Make<Button>("Reset push", [this] { _manager->Cleanup(); }),
                     Make<Button>("Inspect", [this] { Inspect(); })})};
}

// Goes around the planner: the start of the notification's own range is the launch, with no regard
// to waking hours or daily limits. If the range starts 90 seconds from now, Interval is 90. Every
// producer is asked, because the selected key does not tell whose it is.
CheatAction NotificationCheats::SendSelected() {
    for (const auto& producer : _manager->Producers()) {
        for (Notification& notification : producer->ProduceNotification(_selectedNotificationKey)) {
            notification.Timestamp = notification.Schedule.From;
            notification.Interval = notification.Timestamp - TimeMachine::NowUnixSeconds();
            _manager->Send(notification);
        }
    }
    return CheatAction::Quit;
}

void NotificationCheats::Inspect() {
    std::vector<std::string> lines;
    for (const NotificationProfileData& entry : _manager->GetProfile().Entries()) {
        // Shown entries stay in the profile only to count against today's limits, so they are left
        // out here.
        if (!entry.Shown) {
            lines.push_back("ID: " + entry.ID + " |\t" + TimeText::Format(entry.Timestamp, TimeFormat::u, ":"));
        }
    }
    _dispatcher->Dispatch(CheatEvent(CheatEvent::SHOW_INFO, lines.empty() ? "List is empty" : Join(lines, "\n")));
}

} // namespace Core::Notifications
