#pragma once

#include "economy/Game.CoreKernel.Tricks/TricksConfig.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Game::Tricks {

/// By a booster's analytics name.
using UsageCounts = OrderedMap<std::string, int>;

/// How often the player has ever used each booster.
class TricksProfile final : public ProfileRecord {
    ENGINE_TYPE(TricksProfile, ProfileRecord)

    void Describe(Fields& field) override;

    int GetUsage(const std::string& key) const;
    void AddUsage(const std::string& key);

private:
    UsageCounts _tricksUsage;
};

/// Counts the uses of boosters in the current level, for its analytics, and in the profile.
class TricksStatistics final : public Object {
    ENGINE_TYPE(TricksStatistics, Object)

    void Inject(Injector& in) override;

    const UsageCounts& UsageStatistics() const { return _usageStatistics; }
    void StartLevel() { ClearStatistics(); }
    /// Leaves every booster of the catalogue at 0.
    void ClearStatistics();
    void TrackTrickUsage(const TrickConfig& config);
    /// For what is no booster, such as a revive. It counts in this level only.
    void TrackPseudoTrickUsage(const std::string& name, int count);

private:
    Ref<TricksConfig> _tricksConfig;
    Ref<IProfileManager> _profileManager;
    UsageCounts _usageStatistics;
};

/// The same count for one level, without the profile.
class TricksTracker final : public Object {
    ENGINE_TYPE(TricksTracker, Object)

    void Inject(Injector& in) override;

    const UsageCounts& UsageStatistics() const { return _usageStatistics; }
    void StartLevel();
    void EndLevel() { StartLevel(); }
    void TrackHelperUsage(const TrickConfig& config);

private:
    Ref<TricksConfig> _helpersConfig;
    UsageCounts _usageStatistics;
};

} // namespace Game::Tricks
