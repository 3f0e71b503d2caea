/*
 * Posts the game's notifications through the device's notification center and reports the ones
 * that come back. Initialize registers the two channels, clears what is left over and then listens
 * for arrivals; after that, Schedule can send each notification to one of these channels.
 */
#include "services/Core.Notifications/AndroidNotificationScheduler.h"

#include "foundation/Core.Common/BuildConstants.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Notifications {
namespace {

// With the title "Game", the channel "silent" becomes "Game.silent". Registration and Schedule
// both build the id here, since a notification must name a channel exactly as it was registered.
std::string FullChannelID(const char* channel) {
    return BuildConstants::Current().Title + "." + channel;
}

} // namespace

void AndroidNotificationScheduler::Inject(Injector& in) {
    in(_center);
    in.Optional(_localization);
    in(_tracker);
}

// Cleanup can emit OnNotificationReceived at once, so whoever wants the notification that opened
// the game must connect before this call.
void AndroidNotificationScheduler::Initialize() {
    _center->RegisterChannel({FullChannelID(DEFAULT_CHANNEL_ID), DEFAULT_CHANNEL_ID, DEFAULT_CHANNEL_ID, true});
    _center->RegisterChannel({FullChannelID(SILENT_CHANNEL_ID), SILENT_CHANNEL_ID, SILENT_CHANNEL_ID, false});
    Cleanup();
    // Dropping the old connection first keeps a second Initialize from delivering each arrival
    // twice.
    _center->Received.Disconnect(this);
    _center->Received.Connect(this, &AndroidNotificationScheduler::OnReceived);
}

bool AndroidNotificationScheduler::NeedShowRegisterPopup() const {
    const Permission permission = _center->PostingPermission();
    return permission == Permission::NotRequested || permission == Permission::Denied;
}

// The phone is asked only while the permission is unrequested or denied; otherwise the present
// state is the answer, and nothing is tracked.
Task<bool> AndroidNotificationScheduler::Register() {
    if (!NeedShowRegisterPopup()) {
        co_return IsRegistered();
    }
    _tracker->TrackRequestPermission();
    co_return co_await _center->RequestPermission("android.permission.POST_NOTIFICATIONS") == Permission::Allowed;
}

// The launch is worked out from Interval and not from Timestamp: an Interval of 300 fires five
// minutes from now by the phone's own clock. Without IsRepeatable, the repeat interval is sent as
// 0, whatever the item holds.
void AndroidNotificationScheduler::Schedule(const Notification& item) {
    _center->Send({
        .Channel = FullChannelID(item.Sound ? DEFAULT_CHANNEL_ID : SILENT_CHANNEL_ID),
        .Title = Localize(item.Title),
        .Text = Localize(item.Text),
        .SmallIcon = SMALL_ICON_NAME,
        .LargeIcon = LARGE_ICON_NAME,
        // The phone knows nothing of the time lapse.
        .FireTime = TimeMachine::NowSeconds(false) + item.Interval,
        .RepeatInterval = item.IsRepeatable ? item.RepeatInterval : 0,
        .IntentData = item.ID,
    });
}

void AndroidNotificationScheduler::Cleanup() {
    if (const auto intent = _center->OpeningIntent()) {
        OnReceived(*intent);
    }
    _center->CancelAll();
}

} // namespace Core::Notifications
