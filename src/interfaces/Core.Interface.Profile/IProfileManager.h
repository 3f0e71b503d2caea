#pragma once

#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core {

struct ProfileEventSignal {
    /// The profile in memory is final for this run: the cloud has had its say.
    static constexpr std::string_view LOADED = "ProfileEventSignal.LOADED";
};

/// Holds the current profile, and saves it. There is none before `SetupID::Profile` is granted, and reading it then
/// throws. The cloud copy may replace it later, so ask for a record each time rather than keep it.
class IProfileManager {
public:
    virtual ~IProfileManager() = default;

    /// Null until one is installed.
    virtual const std::shared_ptr<Profile>& GetProfile() const = 0;
    /// Makes `profile` the current one.
    virtual void Initialize(std::shared_ptr<Profile> profile) = 0;
    /// Now, rather than late in the frame.
    virtual void Save() = 0;
    /// Nothing is written from now on, until a profile is installed again. False if that was so already.
    virtual bool Deactivate() = 0;
    /// Empties the persistent-data folder.
    virtual void Cleanup() = 0;

    template <class TRecord>
    std::shared_ptr<TRecord> Get() const {
        return Current().Get<TRecord>();
    }

    template <class TRecord>
    std::vector<std::shared_ptr<TRecord>> Find() const {
        return Current().Find<TRecord>();
    }

    const std::string& UserID() const { return Current().UserID(); }
    const std::string& UserSeed() const { return Current().UserSeed(); }
    std::int64_t SaveID() const { return Current().SaveID(); }
    Version InstallVersion() const { return Current().InstallVersion(); }
    Version CurrentVersion() const { return Current().CurrentVersion(); }
    std::int64_t Timestamp() const { return Current().Timestamp(); }
    std::int64_t Timespend() const { return Current().Timespend(); }
    std::int64_t Timelapse() const { return Current().Timelapse(); }
    /// The running clock takes it over only at the next load.
    void SetTimelapse(std::int64_t seconds) { Current().SetTimelapse(seconds); }
    Properties Parameters() const { return Current().Parameters(); }

private:
    Profile& Current() const { return Require(GetProfile()); }
};

} // namespace Core
