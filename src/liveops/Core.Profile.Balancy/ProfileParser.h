#pragma once

#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "liveops/Core.Profile.Sync/Synchro.h"

namespace Core::Sync {

/// Of a profile that a newer version of the game has written, or that names no version, it takes only the identity.
class ProfileParser final : public Object, public ISyncParser {
public:
    void Inject(Injector& in) override { in(_profileManager); }

    /// `saveID` replaces the profile's own. Data that cannot be read fails the task.
    Task<std::shared_ptr<Profile>> Parse(std::optional<std::int64_t> saveID, std::string data) override;

private:
    std::shared_ptr<Profile> IdentityOf(const JsonReader& json, std::optional<Version> version) const;

    Ref<IProfileManager> _profileManager;
};

class ProfileBalancyInstaller final : public Installer {
public:
    void Install(Container& container) override { container.Bind<ProfileParser>(); }
};

} // namespace Core::Sync
