/*
 * Reads the update settings and decides whether an installed version must, should or need not be
 * updated. The config picks the version limits for the current platform, and `StatusOf` compares
 * the installed version with them.
 */
#include "services/Core.HardSoftUpdate/HardSoftUpdateSettings.h"

#include "foundation/Core.Common/Device.h"

namespace Core::HardSoftUpdate {

void UpdateVersions::Describe(Fields& field) {
    field("SoftVersion", SoftVersion);
    field("HardVersion", HardVersion);
}

UpdateStatus UpdateVersions::StatusOf(const Version& installed) const {
    const auto needsUpdate = [&](const std::string& text) {
        const std::optional<Version> highest = Version::TryParse(text);
        // The limit itself is included. With hard 1.2.0 and soft 1.5.0, version 1.2.0 gives
        // `Hard`, 1.5.0 gives `Soft` and 1.5.1 gives `None`.
        return highest && installed <= *highest;
    };
    // Tested first, so that a version under both limits gets the stricter answer.
    if (needsUpdate(HardVersion)) {
        return UpdateStatus::Hard;
    }
    return needsUpdate(SoftVersion) ? UpdateStatus::Soft : UpdateStatus::None;
}

void PlatformUpdateVersions::Describe(Fields& field) {
    field("Platform", Platform);
    UpdateVersions::Describe(field);
}

void HardSoftUpdateConfig::Describe(Fields& field) {
    field("PlatformVersions", _platformVersions);
    // Described into the same `field`, so the general limits sit beside the config's other keys
    // and not in an object of their own.
    _versions.Describe(field);
    field("DescriptionSoftLocaleKey", DescriptionSoftLocaleKey);
    field("DescriptionHardLocaleKey", DescriptionHardLocaleKey);
    field("Reward", Reward);
    Super::Describe(field);
}

const UpdateVersions& HardSoftUpdateConfig::Versions() const {
    const auto found = std::ranges::find(_platformVersions, Device::Platform(), &PlatformUpdateVersions::Platform);
    // Refers to a member of this config, so it must not be kept longer than the config.
    return found == _platformVersions.end() ? _versions : *found;
}

void HardSoftUpdateSettings::Describe(Fields& field) {
    field("_requirements", Requirements).Polymorphic();
    field("_windowAsset", WindowAsset);
    Super::Describe(field);
}

} // namespace Core::HardSoftUpdate
