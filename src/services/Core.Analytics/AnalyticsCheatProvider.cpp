/*
 * Offers check boxes for switching analytics, logging events verbosely and flooding the service
 * with dummy events.
 */
#include "services/Core.Analytics/AnalyticsCheatProvider.h"

#include "app/Core.Cheats/CheatItems.h"
#include "engine/platform/Random.h"

namespace Core::Analytics {

std::vector<CheatList> AnalyticsCheatProvider::Cheats() {
    using namespace Cheats;
    const auto verbose = [this](bool on) {
        _analytics->SetVerbose(on);
        return on;
    };
    // Starts a loop on either change; after switching off, the new one finds `_spammer` false and
    // ends.
    const auto spam = [this](bool on) {
        _spammer = on;
        Spam().Forget();
        return on;
    };
    return {{"!General",
             {Row("", {Make<Checkbox>("Analytics", _analytics->Active(), [this](bool) { return _analytics->Switch(); }),
                       Make<Checkbox>("Verbose", _analytics->Verbose(), verbose),
                       Make<Checkbox>("Spam Analytics", _spammer, spam)})}}};
}

Task<> AnalyticsCheatProvider::Spam() {
    constexpr double IntervalSeconds = 0.01;
    // The flag is read before the wait, so a running loop can still send one event after switching
    // off.
    while (_spammer) {
        co_await Delay(IntervalSeconds);
        _analytics->LogEvent("dummy", {{"payload", Random::Shared().Range(0, std::numeric_limits<int>::max())}});
    }
}

} // namespace Core::Analytics
