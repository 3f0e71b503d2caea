/*
 * Builds, serializes and reads the player's profile, whose feature records sit in one map under
 * their type names. `Get` finds a record there or creates it, while `Parameters` gathers the
 * profile's own facts and then asks the records that provide more. Missing ids are filled in by
 * their getters.
 */
#include "interfaces/Core.Interface.Profile/Profile.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/ValueConverters.h"

namespace Core {
namespace {

std::string NewSeed() {
    return std::to_string(static_cast<std::int64_t>(Random::Shared().Bits()));
}

} // namespace

// `_currentVersion` copies `_installVersion`, which works because the header declares that one
// first.
Profile::Profile(std::string userID)
    : _userSeed(NewSeed()),
      _userID(std::move(userID)),
      _installVersion(Version::Parse(Device::Version())),
      _currentVersion(_installVersion),
      _timestamp(TimeMachine::NowUnixSeconds()) {}

void Profile::Describe(Fields& field) {
    field("UserSeed", _userSeed);
    field("UserID", _userID);
    field("SaveID", _saveID);
    field("InstallVersion", _installVersion);
    field("CurrentVersion", _currentVersion);
    field("Timestamp", _timestamp);
    field("Timespend", _timespend);
    field("Timelapse", _timelapse);
    field("Records", _records).Polymorphic();
    field("Removed", Removed);
}

const std::string& Profile::UserSeed() const {
    // The member is mutable so that a const read can fill it in. Doing so does not mark the
    // profile dirty.
    if (!_userSeed) {
        _userSeed = NewSeed();
    }
    return *_userSeed;
}

const std::string& Profile::UserID() const {
    // A blank id counts as missing, so a file that holds only spaces gets the device's id.
    if (!_userID || IsBlank(*_userID)) {
        _userID = Device::UserID();
        Log::Error("[Profile] User ID is EMPTY");
    }
    return *_userID;
}

Properties Profile::Parameters() const {
    // Installed at 1000 and read at 4600, the real time is 3600, whereas the game time is the
    // stored count.
    Properties parameters{
        {"user_id", UserID()},
        {"platform", Device::Platform()},
        {"device_os", Device::OperatingSystem()},
        {"device_model", Platform::Current().DeviceModel},
        {"device_name", Platform::Current().DeviceName},
        {"install_version", _installVersion.ToString()},
        {"current_version", _currentVersion.ToString()},
        {"install_timestamp", _timestamp},
        {"install_real_time", WrappingSubtract(TimeMachine::NowUnixSeconds(), _timestamp)},
        {"install_game_time", _timespend},
    };
    // `Find` looks only among the records, so this profile, a provider too, does not call itself.
    for (const auto& provider : Find<IProfileParameterProvider>()) {
        parameters.Merge(provider->Parameters());
    }
    return parameters;
}

const std::shared_ptr<ProfileRecord>& Profile::Get(const TypeInfo& type) {
    const auto* record = _records.Find(type.Name());
    // `IsA` also accepts a derived class, and it is what makes the static cast in the public `Get`
    // valid.
    if (record && Require(*record).GetType().IsA(type)) {
        return *record;
    }
    if (!TypeRegistry::Current().Has(type, TypeRegistry::Access::Polymorph)) {
        throw StateError("{} cannot be kept in the profile: it is not registered as a polymorph.", type.Name());
    }
    // Only a damaged file puts another record under this one's name. That record is of no use here, and keeping it
    // would leave the feature broken for good, since it would be saved again as it is.
    if (record) {
        Log::Warning("[Profile] A {} in place of the {} is replaced by a new one", (*record)->GetType().Name(),
                     type.Name());
    }
    // The base constructor of the new record sets the dirty flag, so no `SetDirty` is needed here.
    return _records[type.Name()] = std::static_pointer_cast<ProfileRecord>(type.Create());
}

} // namespace Core
