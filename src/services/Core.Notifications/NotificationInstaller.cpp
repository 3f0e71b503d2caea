/*
 * Registers the notification types and binds the services, from the settings asset to the cheats.
 */
#include "services/Core.Notifications/NotificationInstaller.h"

#include "foundation/Core.Common/Device.h"
#include "services/Core.Notifications/AndroidNotificationScheduler.h"
#include "services/Core.Notifications/NotificationCheats.h"
#include "services/Core.Notifications/NotificationRequestAction.h"

namespace Core::Notifications {

void NotificationInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<NotificationsSettings, NotificationsRequestWindow>();
    types.AddPolymorphs<NotificationProfile>();
}

void NotificationInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<NotificationsSettings>("settings/services/NotificationsSettings"));
    // Both choices stand behind INotificationScheduler, so the manager runs unchanged on a
    // desktop, where scheduling only writes to the log and the permission is never granted.
    if (Device::Mobile()) {
        container.Bind<AndroidNotificationScheduler>();
    } else {
        container.Bind<EmptyNotificationScheduler>();
    }
    container.Bind<NotificationTracker>();
    // Eager, so that it does not wait for another object to ask for it.
    container.Bind<NotificationManager>().Eager();
    container.Bind<NotificationCheats>();
}

} // namespace Core::Notifications
