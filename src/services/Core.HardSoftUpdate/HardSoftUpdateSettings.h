#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "economy/Core.Rewards/Reward.h"
#include "foundation/Core.Json/Version.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfigSettings.h"

namespace Core::HardSoftUpdate {

enum class UpdateStatus { None, Hard, Soft };

/// The highest versions that are still asked to update. A text that is no version asks nobody.
struct UpdateVersions {
    void Describe(Fields& field);

    UpdateStatus StatusOf(const Version& installed) const;

    std::string SoftVersion;
    std::string HardVersion;
};

struct PlatformUpdateVersions : UpdateVersions {
    void Describe(Fields& field);

    /// One of `Device`'s names.
    std::string Platform;
};

class HardSoftUpdateConfig final : public RemoteConfig<HardSoftUpdateConfig> {
    ENGINE_TYPE(HardSoftUpdateConfig, RemoteConfig<HardSoftUpdateConfig>)

    void Describe(Fields& field) override;

    /// This platform's entry, even an empty one, or else the general versions.
    const UpdateVersions& Versions() const;

    std::string DescriptionSoftLocaleKey;
    std::string DescriptionHardLocaleKey;
    /// For a player who was asked, and has updated.
    std::shared_ptr<Rewards::Reward> Reward;

private:
    std::vector<PlatformUpdateVersions> _platformVersions;
    UpdateVersions _versions;
};

class HardSoftUpdateSettings final : public RemoteConfigSettings<HardSoftUpdateConfig> {
    ENGINE_TYPE(HardSoftUpdateSettings, RemoteConfigSettings<HardSoftUpdateConfig>)

    void Describe(Fields& field) override;

    /// Until they hold, nothing is checked.
    RequirementList Requirements;
    TemplateReference WindowAsset;
};

} // namespace Core::HardSoftUpdate
