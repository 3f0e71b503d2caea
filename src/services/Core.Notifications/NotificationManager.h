#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Requirements/RequirementChecker.h"
#include "app/Core.Setup/ISetupable.h"
#include "app/Core.Triggers/TriggerManager.h"
#include "interfaces/Core.Interface.Notifications/INotificationProducer.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Core.Notifications/INotificationScheduler.h"
#include "services/Core.Notifications/NotificationProfile.h"
#include "services/Core.Notifications/NotificationTracker.h"
#include "services/Core.Notifications/NotificationsSettings.h"

namespace Core::Notifications {

/// Cancels and rebuilds the whole schedule every minute, so that the phone holds the one of the game's last minute.
class NotificationManager final : public Object, public ISetupable, public ILateTickable, public IDisposable {
    ENGINE_TYPE(NotificationManager, Object)

    static constexpr std::int64_t SCHEDULING_INTERVAL = 60;

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    SetupAttribute Attribute() const override;
    Task<bool> Setup() override;
    void LateTick() override;
    void Dispose() override;

    /// Whether a trigger would now bring up the request for the permission.
    bool IsRequestDue() const;
    /// Asks for the permission, unless this profile has been asked.
    Task<> Register();

    /// The next pass comes in so many seconds.
    void Schedule(std::int64_t delay);
    /// Plans what the producers want now, and sends it in place of what the phone holds.
    void ScheduleAll();
    /// As it is, past every rule.
    void Send(const Notification& notification);
    void Cleanup();

    const std::vector<Ref<INotificationProducer>>& Producers() const { return _producers; }
    NotificationProfile& GetProfile() const { return *_profileManager->Get<NotificationProfile>(); }

private:
    void OnApplicationStarted() { _isTimerActive = true; }
    void OnApplicationResume();
    void OnTrigger();
    void HandleNotificationReceived(const std::string& data);

    Ref<IProfileManager> _profileManager;
    Ref<INotificationScheduler> _scheduler;
    Ref<NotificationTracker> _tracker;
    std::vector<Ref<INotificationProducer>> _producers;
    Ref<NotificationsSettings> _settings;
    Ref<TriggerManager> _triggerManager;
    Ref<IActionQueue> _actionQueue;
    Ref<RequirementChecker> _checker;

    bool _active = false;
    bool _isTimerActive = false;
    /// In seconds of `TimeMachine::SteadyMilliseconds`, so that a clock set back cannot hold the schedule as it was;
    /// none before the first.
    std::optional<std::int64_t> _lastScheduleTime;
};

} // namespace Core::Notifications
