#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockSettings.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Game::FeatureUnlock {

struct FeatureUnlockRecord {
    void Describe(Fields& field) { field("ID", ID); }

    std::string ID;
};

class FeatureUnlockProfile final : public ProfileRecord {
    ENGINE_TYPE(FeatureUnlockProfile, ProfileRecord)

    void Describe(Fields& field) override;

    const std::vector<FeatureUnlockRecord>& Records() const { return _records; }
    bool IsUnlocked(std::string_view id) const;
    void Unlock(std::string id);
    void Clear();

private:
    std::vector<FeatureUnlockRecord> _records;
};

/// Keeps which features the player has unlocked. Nothing unlocks by itself, and unlocking only records the id.
class FeatureUnlockManager final : public Object {
    ENGINE_TYPE(FeatureUnlockManager, Object)

    void Inject(Injector& in) override;

    bool IsUnlocked(std::string_view id) const { return GetProfile().IsUnlocked(id); }
    /// Still locked, although its requirements hold.
    bool ShouldBeUnlocked(std::string_view id) const;
    /// Without a check.
    void Unlock(std::string id) { GetProfile().Unlock(std::move(id)); }
    /// Every feature that should be.
    void Unlock();
    void Clear() { GetProfile().Clear(); }

    /// None for a feature that is never locked.
    std::optional<int> TryGetUnlockLevel(std::string_view id) const;
    /// The first of those that unlock soonest from `level` on, or null.
    const FeatureUnlockConfig* TryGetNextFeature(int level) const;

private:
    FeatureUnlockProfile& GetProfile() const { return *_profileManager->Get<FeatureUnlockProfile>(); }

    Ref<IProfileManager> _profileManager;
    Ref<FeatureUnlockSettings> _settings;
    Ref<RequirementChecker> _checker;
};

class FeatureUnlockInstaller final : public Installer {
    ENGINE_TYPE(FeatureUnlockInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::FeatureUnlock
