/*
 * Records unlocked features by id in the player's profile and works out which others are due. The
 * manager finds a feature's config in the settings, passes over what the profile already holds and
 * leaves the requirements to the checker. Each change to the records marks the profile dirty.
 */
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockManager.h"

namespace Game::FeatureUnlock {

void FeatureUnlockProfile::Describe(Fields& field) {
    field("Records", _records);
    Super::Describe(field);
}

bool FeatureUnlockProfile::IsUnlocked(std::string_view id) const {
    return std::ranges::find(_records, id, &FeatureUnlockRecord::ID) != _records.end();
}

void FeatureUnlockProfile::Unlock(std::string id) {
    _records.push_back({std::move(id)});
    SetDirty();
}

void FeatureUnlockProfile::Clear() {
    _records.clear();
    SetDirty();
}

void FeatureUnlockManager::Inject(Injector& in) {
    in(_profileManager);
    in(_settings);
    in(_checker);
}

bool FeatureUnlockManager::ShouldBeUnlocked(std::string_view id) const {
    const FeatureUnlockConfig* config = _settings->Find(id);
    // An id without a config is never due, and the checker is asked only about features that are
    // still locked.
    return config && !IsUnlocked(id) && _checker->Check(config->UnlockRequirements);
}

void FeatureUnlockManager::Unlock() {
    for (const auto& config : _settings->Configs) {
        // Tested anew for each config, so when two share an id, the first unlock keeps the second
        // from adding another record.
        if (ShouldBeUnlocked(config->ID())) {
            Unlock(config->ID());
        }
    }
}

std::optional<int> FeatureUnlockManager::TryGetUnlockLevel(std::string_view id) const {
    const FeatureUnlockConfig* config = _settings->Find(id);
    return config ? std::optional(config->UnlockLevel) : std::nullopt;
}

const FeatureUnlockConfig* FeatureUnlockManager::TryGetNextFeature(int level) const {
    const FeatureUnlockConfig* next = nullptr;
    for (const auto& config : _settings->Configs) {
        // A feature at exactly `level` counts, and whether it is already unlocked plays no part.
        // For level 5 and configs at 3, 9, 7 and 7, the 3 is passed over, 9 is taken, the first 7
        // replaces it, and the second does not, as it is not lower.
        if (config->UnlockLevel >= level &&
            config->UnlockLevel < (next ? next->UnlockLevel : std::numeric_limits<int>::max())) {
            next = config.get();
        }
    }
    return next;
}

void FeatureUnlockInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<FeatureUnlockSettings, GenericFeatureUnlockConfig>();
    types.AddPolymorphs<FeatureUnlockProfile>();
}

void FeatureUnlockInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<FeatureUnlockSettings>("settings/tricks/FeatureUnlockSettings"));
    container.Bind<FeatureUnlockManager>();
}

} // namespace Game::FeatureUnlock
