#pragma once

#include "foundation/Core.Common/BackgroundWriter.h"
#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core::Sync {

/// What this device keeps of its pushes, beside the profile: the digests of the texts that it pushed and that the cloud
/// may hold, the last one last, by which it knows its own copy when the cloud gives it back. It is no part of the
/// profile, whose stored form stays as the cloud has it.
class PushRecord {
public:
    static constexpr const char* FILE_NAME = "Sync.json";
    /// A run holds at most the copy that its load gave back and the pushes that wait for their answers, which stop once
    /// they would fill the list; the bound also keeps a damaged file from growing it.
    static constexpr std::size_t Kept = 16;

    /// Where the profile keeps, among its loose counters, the number of its last push: one more at each push, set
    /// before the disk gets the profile, so that the profile on the disk and the copy in the cloud each tell how far
    /// they went.
    static constexpr std::string_view NumberKey = "profile_sync_pushes";

    /// A push of the profile, as the record knows it.
    struct Push {
        std::string Digest;
        /// Seconds that the profile had been played when it was pushed; none in a record of an earlier release.
        std::optional<std::int64_t> Played;
        /// The profile's push number with it; none for a push of an earlier release.
        std::optional<std::int64_t> Number;

        bool operator==(const Push&) const = default;
    };

    /// The number of the last push that `profile` holds; none when it holds no push that told its number.
    static std::optional<std::int64_t> NumberOf(const Profile& profile);
    /// Numbers one more push of `profile`, and gives its number.
    static std::int64_t Advance(Profile& profile);
    /// Gives `profile`, which takes the place of `replaced`, a number no lower than either held, so that a profile put
    /// back from before the replacement stays behind the pushes made since.
    static void KeepNumberAbove(const Profile& replaced, Profile& profile);
    /// Whether `profile` is older than `push`, as a profile that a backup put back is: such a profile does not hold it.
    /// The push's number tells; a push of an earlier release has only its time played, which counts whole seconds.
    static bool IsBehind(const Profile& profile, const Push& push);

    /// From the disk, for `profile`, as it has just been read. A file that is no regular file, or that holds more than
    /// the device ever writes there, is set aside, and only the digests that can still be used are kept of it. A record
    /// of another profile is dropped, and so is a push that the profile does not hold.
    void Read(const Profile& profile);

    /// Whether the record was read whole and is the profile in play's, or has been written since: only then does a
    /// newer copy of that profile that it does not list count as another device's.
    bool IsWhole() const { return _whole; }
    /// Whether `content`, the cloud's text of `copy`, is a push of this device that grew into the profile of `seed`.
    bool IsOwn(std::string_view content, const Profile* copy, const std::string& seed) const;
    /// Whether the profile of `seed` was made new on this device and has not heard from the cloud since: as at a fresh
    /// install, the cloud's copy of another game takes its place.
    bool IsFresh(const std::string& seed) const { return _owner == seed && _fresh; }
    /// For the profile of `seed`, made new in this run. Forgotten once a load has answered (see `KeepOnly`).
    void MarkFresh(const std::string& seed);
    /// Whether one more push of the profile of `seed` would put out of the list a copy that the cloud may hold.
    bool IsFull(const std::string& seed) const;

    /// Adds a push of the profile of `seed`, which a profile before it never made, and gives whether it was not known
    /// yet.
    bool Remember(Push push, const std::string& seed);
    /// Once the cloud has answered the push of that digest (`taken` or refused), or it has been dropped before leaving.
    void Forget(const std::string& digest, bool taken);
    /// After a load has answered: of the pushes, only `copy`, the copy that the cloud gave back, if it was one.
    void KeepOnly(std::optional<Push> copy, const std::string& seed);

    /// Put what the record holds now on the disk, on the writer's thread or at once, and give whether it got there.
    Task<bool> Write();
    bool WriteNow();

private:
    std::string Text() const;
    void WriteLater();
    bool Lists(std::string_view digest) const;

    /// The oldest first.
    std::vector<Push> _pushed;
    /// The `UserSeed` of the profile that made those pushes. A profile made anew has another.
    std::string _owner;
    bool _fresh = false;
    bool _whole = false;
    std::shared_ptr<BackgroundWriter> _writer = std::make_shared<BackgroundWriter>(FILE_NAME);
};

} // namespace Core::Sync
