/*
 * Turns settings activity into analytics events with fixed names and parameter keys.
 */
#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Game::Settings {

class SettingsTracker final : public Object {
public:
    void Inject(Injector& in) override { in(_analytics); }

    void TrackWindow() { _analytics->LogEvent("window_showed", {{"param_str_a", "settings"}}); }
    // `TrackButton("music", false)` logs "button_click" with "music" and "off".
    void TrackButton(std::string_view button, bool status) {
        _analytics->LogEvent("button_click", {{"param_str_a", button}, {"param_str_b", status ? "on" : "off"}});
    }

private:
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Game::Settings
