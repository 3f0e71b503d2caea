/*
 * Declares the cheat provider for notifications, which draws its menu from the manager's
 * producers.
 */
#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "services/Core.Notifications/NotificationManager.h"

namespace Core::Notifications {

class NotificationCheats final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;

    std::vector<CheatList> Cheats() override;

private:
    CheatItems Items(std::vector<std::string> keys);
    CheatAction SendSelected();
    void Inspect();

    Ref<NotificationManager> _manager;
    Ref<EventDispatcher> _dispatcher;
    // The dropdown writes it and SendSelected reads it when the button is pressed, so the button
    // follows the latest choice.
    std::string _selectedNotificationKey;
};

} // namespace Core::Notifications
