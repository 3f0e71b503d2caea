/*
 * Turns advert events into analytics calls, with type, unit, network and placement under the same
 * parameter names for loads and for placements.
 */
#include "adverts/Core.Advert/AdvertTracker.h"

namespace Core::Advert {
namespace {

Properties PropertiesOf(AdvertType type, const std::string& unitName, const std::string& network,
                        const std::string& placement) {
    // An empty text becomes an empty Value instead of an empty string, before Cleanup runs over
    // the set.
    const auto known = [](const std::string& text) { return text.empty() ? Value() : Value(text); };
    // The type goes out in lower case, so Rewarded is sent as "rewarded".
    return Properties{{"param_str_a", ToLower(EnumName(type))},
                      {"param_str_b", known(unitName)},
                      {"param_str_c", known(network)},
                      {"param_str_d", known(placement)}}
        .Cleanup();
}

} // namespace

void AdvertTracker::Track(std::string_view event, const AdvertData& data) {
    _analytics->LogEvent(event, PropertiesOf(data.Type, data.UnitName, data.Network, data.Placement));
}

void AdvertTracker::Track(std::string_view event, AdvertType type, const std::string& placement,
                          const std::string& unitName, const AdvertData& data) {
    // Merged in after Cleanup has run, so the revenue does not pass through that step.
    _analytics->LogEvent(event, PropertiesOf(type, unitName, data.Network, placement).Merge("param_a", data.Revenue));
}

} // namespace Core::Advert
