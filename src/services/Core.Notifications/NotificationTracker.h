/*
 * Reports the steps of the permission request, the phone's question to analytics and the game's
 * own window to the funnel.
 */
#pragma once

#include "services/Game.Funnel/FunnelTracker.h"

namespace Core::Notifications {

class NotificationTracker final : public Object {
public:
    void Inject(Injector& in) override {
        in(_analytics);
        in(_funnel);
    }

    // Sent just before the phone is asked, so the window meant is the phone's and not the game's.
    void TrackRequestPermission() { _analytics->LogEvent("window_showed", {{"param_str_a", "notification"}}); }
    void TrackRequestPermissionResult(bool granted) {
        _analytics->LogEvent("button_click",
                             {{"param_str_a", "notification"}, {"param_str_b", granted ? "yes" : "no"}});
    }
    // Sent when the game's window closes, before the phone's question.
    void TrackNotificationRequestClose() { _funnel->Track("Notifications"); }

private:
    Ref<Analytics::IAnalytics> _analytics;
    Ref<Game::Funnel::FunnelTracker> _funnel;
};

} // namespace Core::Notifications
