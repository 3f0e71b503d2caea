/*
 * Sends the rating prompt's analytics under one fixed tag, with the source of a show and the
 * result of a button in separate parameters.
 */
#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Game::RateUs {

class RateUsTracker final : public Object {
public:
    void Inject(Injector& in) override { in(_analytics); }

    void Track(std::string_view event, std::string_view source) {
        _analytics->LogEvent(event, {{"param_str_a", "rateus"}, {"param_str_c", source}});
    }
    void TrackButton(std::string_view event, std::string_view result) {
        _analytics->LogEvent(event, {{"param_str_a", "rateus"}, {"param_str_b", result}});
    }

private:
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Game::RateUs
