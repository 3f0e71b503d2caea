#pragma once

#include "interfaces/Core.Interface.Notifications/Notification.h"

namespace Core::Notifications {

/// Hands finished notifications to the device.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    /// With the id of one that opened the game, or arrives while it runs.
    Signal<const std::string&> OnNotificationReceived;

    virtual void Initialize() = 0;

    /// Whether it is worth asking the player for the permission.
    virtual bool NeedShowRegisterPopup() const = 0;
    virtual bool IsRegistered() const = 0;
    /// Asks, and gives whether the permission is granted.
    virtual Task<bool> Register() = 0;

    virtual void Schedule(const Notification& notification) = 0;
    /// Cancels all that is pending or showing.
    virtual void Cleanup() = 0;
};

/// For a device without notifications.
class EmptyNotificationScheduler final : public Object, public INotificationScheduler {
public:
    void Initialize() override {}
    bool NeedShowRegisterPopup() const override { return false; }
    bool IsRegistered() const override { return false; }
    Task<bool> Register() override { co_return false; }
    void Schedule(const Notification& item) override {
        Log::Info("{} - {} + {} [{}] sound={} repeat={}", item.ID, item.Title, item.Text, item.Timestamp, item.Sound,
                  item.IsRepeatable);
    }
    void Cleanup() override {}

    void Test() { OnNotificationReceived.Emit({}); }
};

} // namespace Core::Notifications
