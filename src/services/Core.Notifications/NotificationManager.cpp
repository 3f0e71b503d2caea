/*
 * Runs the notification schedule from setup to disposal. Setup starts the scheduler and either
 * asks for the permission at once or binds the triggers that queue the request. From then on
 * LateTick rebuilds the schedule at intervals: the producers say what they want, the planner picks
 * what fits, and Send records each pick in the profile and passes it to the scheduler. Send and
 * Cleanup change the profile and the phone together, so that one keeps track of the other.
 */
#include "services/Core.Notifications/NotificationManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"
#include "services/Core.Notifications/NotificationPlanner.h"
#include "services/Core.Notifications/NotificationRequestAction.h"

namespace Core::Notifications {

void NotificationManager::Inject(Injector& in) {
    in(_profileManager);
    in(_scheduler);
    in(_tracker);
    in.All(_producers);
    in(_settings);
    in(_triggerManager);
    in(_actionQueue);
    in(_checker);
}

void NotificationManager::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::STARTED, &NotificationManager::OnApplicationStarted);
    on(ApplicationEventSignal::RESUME, &NotificationManager::OnApplicationResume);
}

SetupAttribute NotificationManager::Attribute() const {
    return {{SetupID::PushNotifications}, {SetupID::Profile, SetupID::Analytics, SetupID::GDPR, SetupID::Localization}};
}

Task<bool> NotificationManager::Setup() {
    // Connected before Initialize, which may at once report the notification that opened the game.
    _scheduler->OnNotificationReceived.Connect(this, &NotificationManager::HandleNotificationReceived);
    _scheduler->Initialize();
    if (_settings->RequestOnStart) {
        co_await Register();
    } else {
        for (const TriggerData& data : _settings->Triggers) {
            _triggerManager->Bind(data.Trigger, _settings, Weakly(this, &NotificationManager::OnTrigger));
        }
    }
    // Set last, so that a tick or a resume during the wait for the player's answer leaves the
    // schedule alone.
    _active = true;
    co_return true;
}

void NotificationManager::Dispose() {
    for (const TriggerData& data : _settings->Triggers) {
        // Takes the same pair of trigger and settings that Bind was given.
        _triggerManager->Unbind(data.Trigger, _settings);
    }
}

bool NotificationManager::IsRequestDue() const {
    return !GetProfile().RegistrationComplete() && _checker->Check(_settings->Requirement);
}

void NotificationManager::OnTrigger() {
    if (IsRequestDue()) {
        _actionQueue->Enqueue(NotificationsActionPriorities::NotificationRequestAction,
                              std::make_shared<NotificationRequestAction>());
    }
}

Task<> NotificationManager::Register() {
    if (GetProfile().RegistrationComplete()) {
        co_return;
    }
    if (!_scheduler->IsRegistered() && _scheduler->NeedShowRegisterPopup()) {
        Log::Info("[NotificationManager] Notification try register");
        const bool granted = co_await _scheduler->Register();
        _tracker->TrackRequestPermissionResult(granted);
        // A refusal does not stop a timer that the start of the application has already set going.
        _isTimerActive |= granted;
    }
    // Reached whatever the answer was, and also when there was nothing to ask, so a refusal is
    // final for this profile.
    GetProfile().CompleteRegistration();
}

// The first pass comes as soon as both flags are set, as there is no last time yet. After a pass
// at second 1000, second 1059 still returns and second 1060 runs the next.
void NotificationManager::LateTick() {
    const std::int64_t now = TimeMachine::SteadyMilliseconds() / TimeMachine::SECOND_IN_MS;
    if (!_active || !_isTimerActive || (_lastScheduleTime && now < *_lastScheduleTime + SCHEDULING_INTERVAL)) {
        return;
    }
    if (Constants::Admin()) {
        Log::Info("[Notification] Scheduling notifications. Last time scheduled: {}, diff: {}",
                  _lastScheduleTime.value_or(0), now - _lastScheduleTime.value_or(0));
    }
    _lastScheduleTime = now;
    // Without the permission nothing new is planned, but old entries are still cleared from the
    // profile and the phone.
    _scheduler->IsRegistered() ? ScheduleAll() : Cleanup();
    _profileManager->Save();
}

// Moves the last pass back so that the check in LateTick opens after the delay. At second 1000 a
// delay of 10 stores 950, and 950 + 60 makes the next pass due at 1010.
void NotificationManager::Schedule(std::int64_t delay) {
    _lastScheduleTime = TimeMachine::SteadyMilliseconds() / TimeMachine::SECOND_IN_MS + delay - SCHEDULING_INTERVAL;
}

void NotificationManager::ScheduleAll() {
    // Must come first: it marks the entries whose time has passed as shown, and ShownSince below
    // counts only those against today's limits. It also removes the old schedule, which would
    // otherwise stay beside the new one.
    Cleanup();
    std::vector<Notification> wanted;
    for (const auto& producer : _producers) {
        std::ranges::move(producer->ProduceNotification(), std::back_inserter(wanted));
    }
    const auto planner = NotificationPlanner::ForNow();
    for (const Notification& notification : planner.Plan(wanted, GetProfile().ShownSince(planner.Midnight()))) {
        Send(notification);
    }
}

void NotificationManager::Send(const Notification& notification) {
    // The entry starts as not shown, and becomes shown when a later Flush finds its time has
    // passed.
    GetProfile().Add(notification);
    _scheduler->Schedule(notification);
    Log::Info("[Notification] Schedule: {} - {} estimate: {}", notification.ID,
              TimeText::Format(notification.Timestamp, TimeFormat::u, ":"),
              TimeText::Format(notification.Interval, TimeFormat::d_h_m_s_short, ":"));
}

void NotificationManager::Cleanup() {
    // Before setup is done this does nothing, so an early resume cannot drop the entries saved by
    // the last session.
    if (_active) {
        const auto planner = NotificationPlanner::ForNow();
        GetProfile().Flush(planner.Midnight(), planner.Now());
        _scheduler->Cleanup();
    }
}

void NotificationManager::OnApplicationResume() {
    Log::Info("[Notification] OnApplicationResume. _active={}, _isTimerActive={}", _active, _isTimerActive);
    // Only clears; the next due pass in LateTick fills the schedule again.
    Cleanup();
}

void NotificationManager::HandleNotificationReceived(const std::string& data) {
    Log::Info("[Notification] Notification Received {}", Excerpt(data));
}

} // namespace Core::Notifications
