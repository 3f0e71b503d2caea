#pragma once

#include "foundation/Core.Json/Version.h"
#include "interfaces/Core.Interface.Profile/IProfileParameterProvider.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core {

/// All that is kept of a player: ids, versions, three times in seconds, and one record for each feature.
class Profile final : public ProfileRecord, public IProfileParameterProvider {
    ENGINE_TYPE(Profile, ProfileRecord)

    static constexpr std::string_view FILE_NAME = "Profile.json";
    /// The preference that, if set, gives a new profile its user id.
    static constexpr std::string_view ID_KEY = "System.Profile.ID";

    /// An empty one, to read into.
    Profile() = default;
    /// A new player's, installed now.
    explicit Profile(std::string userID);

    void Describe(Fields& field) override;

    // Either is made up when it is missing, and reaches the file with the next save.
    const std::string& UserSeed() const;
    const std::string& UserID() const;
    /// The version of the cloud copy that this profile descends from.
    std::int64_t SaveID() const { return _saveID; }
    const Version& InstallVersion() const { return _installVersion; }
    const Version& CurrentVersion() const { return _currentVersion; }
    /// When the game was installed, in Unix time.
    std::int64_t Timestamp() const { return _timestamp; }
    /// How long it has run, up to the last save.
    std::int64_t Timespend() const { return _timespend; }
    std::int64_t Timelapse() const { return _timelapse; }

    void SetUserSeed(std::string seed) { Set(_userSeed, std::move(seed)); }
    void SetUserID(std::string id) { Set(_userID, std::move(id)); }
    void SetSaveID(std::int64_t id) { Set(_saveID, id); }
    void SetInstallVersion(Version version) { Set(_installVersion, version); }
    void SetCurrentVersion(Version version) { Set(_currentVersion, version); }
    void SetTimestamp(std::int64_t timestamp) { Set(_timestamp, timestamp); }
    void SetTimespend(std::int64_t seconds) { Set(_timespend, seconds); }
    void SetTimelapse(std::int64_t seconds) { Set(_timelapse, seconds); }

    /// The record of that class, which is created on first use, or in place of another that a damaged file put there.
    template <class TRecord>
    std::shared_ptr<TRecord> Get() {
        return std::static_pointer_cast<TRecord>(Get(TypeOf<TRecord>()));
    }

    /// The records that are of this class or interface.
    template <class TRecord>
    std::vector<std::shared_ptr<TRecord>> Find() const {
        std::vector<std::shared_ptr<TRecord>> found;
        for (const auto& [key, record] : _records) {
            if (auto match = std::dynamic_pointer_cast<TRecord>(record)) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    /// Facts about the player and the device, then those that the records add.
    Properties Parameters() const override;

    /// Set once a reset has begun: nothing of this profile goes to the cloud any more.
    bool Removed = false;

private:
    const std::shared_ptr<ProfileRecord>& Get(const TypeInfo& type);

    mutable std::optional<std::string> _userSeed;
    mutable std::optional<std::string> _userID;
    std::int64_t _saveID = 0;
    Version _installVersion;
    Version _currentVersion;
    std::int64_t _timestamp = 0;
    std::int64_t _timespend = 0;
    std::int64_t _timelapse = 0;
    OrderedMap<std::string, std::shared_ptr<ProfileRecord>> _records;
};

} // namespace Core
