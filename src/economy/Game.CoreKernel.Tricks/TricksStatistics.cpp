/*
 * Keeps usage counts under analytics names at two scopes: maps that are reset for a level, and a
 * profile record that accumulates. Starting a level fills its map with zeros from the catalogue,
 * and a tracked use then raises the matching entry.
 */
#include "economy/Game.CoreKernel.Tricks/TricksStatistics.h"

namespace Game::Tricks {

namespace {

// Lists unused boosters as well, so a report shows them with 0 instead of leaving them out.
UsageCounts Unused(const TricksConfig& catalogue) {
    UsageCounts counts;
    for (const TrickConfigPtr& trick : catalogue.Tricks) {
        counts.Set(trick->AnalyticsName, 0);
    }
    return counts;
}

void CountUse(UsageCounts& counts, const std::string& name, std::string_view noun) {
    // An unknown name is logged but still counted, so the use is not lost.
    if (!counts.contains(name)) {
        Log::Error("[TricksTracker] {} {} is not registered in TricksConfig!", noun, name);
    }
    ++counts[name];
}

} // namespace

void TricksProfile::Describe(Fields& field) {
    field("_tricksUsage", _tricksUsage);
    Super::Describe(field);
}

// A key that was never used gives 0 and is not added to the map.
int TricksProfile::GetUsage(const std::string& key) const {
    const int* count = _tricksUsage.Find(key);
    return count ? *count : 0;
}

void TricksProfile::AddUsage(const std::string& key) {
    // At the largest int the count wraps round instead of running into undefined signed overflow.
    _tricksUsage.Set(key, WrappingAdd(GetUsage(key), 1));
    SetDirty();
}

void TricksStatistics::Inject(Injector& in) {
    in(_tricksConfig);
    in(_profileManager);
}

void TricksStatistics::ClearStatistics() {
    // Replacing the whole map also drops the entries that pseudo tricks have added.
    _usageStatistics = Unused(*_tricksConfig);
}

void TricksStatistics::TrackTrickUsage(const TrickConfig& config) {
    CountUse(_usageStatistics, config.AnalyticsName, "Helper");
    _profileManager->Get<TricksProfile>()->AddUsage(config.AnalyticsName);
}

void TricksStatistics::TrackPseudoTrickUsage(const std::string& name, int count) {
    // No catalogue check here, since these names are not expected in it. Counts of 2 and then 1
    // add up to 3.
    _usageStatistics[name] += count;
}

void TricksTracker::Inject(Injector& in) {
    in(_helpersConfig);
}

void TricksTracker::StartLevel() {
    _usageStatistics = Unused(*_helpersConfig);
}

void TricksTracker::TrackHelperUsage(const TrickConfig& config) {
    CountUse(_usageStatistics, config.AnalyticsName, "Trick");
}

} // namespace Game::Tricks
