/*
 * Declares the scheduler that works through the notification center, which also holds the state of
 * the permission. It keeps no list of what it has sent, so a cleanup cancels everything at once.
 */
#pragma once

#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "interfaces/Core.Interface.Notifications/INotificationCenter.h"
#include "services/Core.Notifications/INotificationScheduler.h"
#include "services/Core.Notifications/NotificationTracker.h"

namespace Core::Notifications {

/// Posts on two channels, one with sound and one without.
class AndroidNotificationScheduler final : public Object, public INotificationScheduler {
public:
    // The game's title is put in front of these two before they reach the center. Android knows a
    // channel by its id, so changing one makes a new channel.
    static constexpr const char* DEFAULT_CHANNEL_ID = "default";
    static constexpr const char* SILENT_CHANNEL_ID = "silent";
    static constexpr const char* SMALL_ICON_NAME = "small";
    static constexpr const char* LARGE_ICON_NAME = "large";

    void Inject(Injector& in) override;

    void Initialize() override;
    bool NeedShowRegisterPopup() const override;
    bool IsRegistered() const override { return _center->PostingPermission() == Permission::Allowed; }
    Task<bool> Register() override;
    void Schedule(const Notification& item) override;
    void Cleanup() override;

private:
    // The intent that opened the game and the center's own signal both end here, so listeners need
    // only the one signal.
    void OnReceived(const std::string& data) { OnNotificationReceived.Emit(data); }
    // Without a localization manager, the key itself is shown as the text.
    std::string Localize(const std::string& key) const { return _localization ? _localization->Localize(key) : key; }

    Ref<INotificationCenter> _center;
    Ref<Localization::ILocalizationManager> _localization;
    Ref<NotificationTracker> _tracker;
};

} // namespace Core::Notifications
