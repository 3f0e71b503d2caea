#pragma once

#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core::Sync {

BOOST_DEFINE_ENUM_CLASS(SynchroResult, Unknown, Device, Server)

/// A conflict between the profile on this device and one from a server.
struct Synchro {
    /// Whether this version of the game may take the server's profile.
    bool IsSynchroAllowed() const {
        return DeviceProfile->CurrentVersion() == ServerProfile->CurrentVersion() && ServerProfile->SaveID() >= 0;
    }

    std::optional<std::string> SynchroID;
    std::optional<std::string> SynchroService;
    std::shared_ptr<Profile> DeviceProfile;
    std::shared_ptr<Profile> ServerProfile;
    /// When the server's copy was made, in Unix seconds.
    std::optional<std::int64_t> Timestamp;
};

/// Reads a profile that a server sent as Base64 text.
class ISyncParser {
public:
    virtual ~ISyncParser() = default;

    virtual Task<std::shared_ptr<Profile>> Parse(std::optional<std::int64_t> saveID, std::string data) = 0;
};

/// Marks a module that reports conflicts. The game ships without one.
class ISyncLauncher {
public:
    virtual ~ISyncLauncher() = default;
};

} // namespace Core::Sync
