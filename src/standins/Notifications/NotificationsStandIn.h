#pragma once

#include "interfaces/Core.Interface.Notifications/INotificationCenter.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

/// Keeps the permission, and logs what a phone would show while the game is closed. A second refusal is final.
class NotificationsStandIn final : public StandIn, public Notifications::INotificationCenter, public ITickable {
public:
    /// Set it to play a start from a tapped notification.
    std::optional<std::string> OpenedWith;

    const std::vector<Notifications::PhoneNotification>& Scheduled() const { return _scheduled; }
    void SetPermission(Notifications::Permission permission);

    void RegisterChannel(Notifications::NotificationChannel channel) override { _channels.insert(channel.ID); }
    void Send(Notifications::PhoneNotification notification) override;
    void CancelAll() override;

    Notifications::Permission PostingPermission() const override;
    Task<Notifications::Permission> RequestPermission(std::string name) override;

    std::optional<std::string> OpeningIntent() const override { return OpenedWith; }

    void OnInjected() override;
    void Tick() override;

private:
    /// At the moment given as a Unix second.
    void Schedule(Notifications::PhoneNotification notification, std::int64_t moment);

    std::set<std::string> _channels;
    std::vector<Notifications::PhoneNotification> _scheduled;
    /// The Unix second at which each of `_scheduled` is shown.
    std::vector<std::int64_t> _moments;
};

} // namespace StandIns
