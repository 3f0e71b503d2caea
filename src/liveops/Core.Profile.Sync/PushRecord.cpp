#include "liveops/Core.Profile.Sync/PushRecord.h"

#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"

namespace Core::Sync {
namespace {

/// Bytes: several times what a record of the most digests that it keeps takes.
constexpr std::uintmax_t LargestRecord = 4096;

/// As `Md5Hex` gives it.
bool IsDigest(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// The record's stored form.
struct StoredRecord {
    /// Of the text pushed last. It only tells the device's own copy from another's: the cloud is the player's own.
    std::string Digest;
    /// Of the texts pushed before it that the cloud may hold, oldest first.
    std::vector<std::string> Earlier;
    /// The `UserSeed` of the profile that was pushed. The digests mean nothing to any other profile.
    std::string Owner;
    /// For each of `Earlier` and then `Digest`, the seconds for which the profile had been played when it was pushed.
    /// An earlier release wrote none.
    std::vector<std::int64_t> Played;
    /// For each of them, the profile's push number with it, or 0 for a push of an earlier release. Earlier releases
    /// wrote none.
    std::vector<std::int64_t> Numbers;
    /// The owner's profile was made new on this device, and no load has answered since. Earlier releases wrote none.
    bool Fresh = false;

    void Describe(Fields& field) {
        field("Played", Played);
        field("Numbers", Numbers);
        field("Digest", Digest);
        field("Earlier", Earlier);
        field("Owner", Owner);
        field("Fresh", Fresh);
    }
};

} // namespace

void PushRecord::Read(const Profile& profile) {
    // Such a file is never read: it would only hold the start up, and be written again at every push. Whatever else
    // stands in the file's place, such as a folder, the read itself sets aside.
    const bool present = Persistence::Exists(FILE_NAME);
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(Persistence::FullPath(FILE_NAME), error);
        !error && Persistence::Exists(FILE_NAME) && size > LargestRecord) {
        Persistence::KeepAside(FILE_NAME, fmt::format("It holds {} bytes, more than {}.", size, LargestRecord),
                               "nothing of it could be used");
        return;
    }

    Json::Result<StoredRecord> read =
        Persistence::LoadStored<StoredRecord>(FILE_NAME, Persistence::LoadChecked(FILE_NAME));
    // A blank file, or one that had to be set aside, says nothing of what this device pushed.
    bool whole = present && read && Persistence::Exists(FILE_NAME);
    StoredRecord stored = read ? std::move(*read) : StoredRecord();
    std::vector<Push> pushed;
    for (std::string& digest : stored.Earlier) {
        pushed.push_back({std::move(digest)});
    }
    if (!stored.Digest.empty()) {
        pushed.push_back({std::move(stored.Digest)});
    }
    // Times or numbers that do not go with the digests one for one say nothing of any of them.
    if (stored.Played.size() == pushed.size()) {
        for (std::size_t push = 0; push < pushed.size(); ++push) {
            pushed[push].Played = stored.Played[push];
        }
    }
    if (stored.Numbers.size() == pushed.size()) {
        for (std::size_t push = 0; push < pushed.size(); ++push) {
            if (stored.Numbers[push] > 0) {
                pushed[push].Number = stored.Numbers[push];
            }
        }
    }
    const std::size_t listed = pushed.size();
    // One that is no digest never matches a copy; the oldest beyond the bound are the ones that a push forgets first.
    const std::size_t malformed = std::erase_if(pushed, [](const Push& push) { return !IsDigest(push.Digest); });
    const std::size_t surplus = pushed.size() > Kept ? pushed.size() - Kept : 0;
    pushed.erase(pushed.begin(), pushed.begin() + std::ptrdiff_t(surplus));
    if (pushed.size() != listed && Persistence::Exists(FILE_NAME)) {
        const std::string reason =
            malformed > 0 ? fmt::format("{} of its {} digests are not 32 hexadecimal digits.", malformed, listed)
                          : fmt::format("It lists {} digests, more than {}.", listed, Kept);
        whole = false;
        Persistence::KeepAside(FILE_NAME, reason,
                               pushed.size() == 1 ? std::string("its one usable digest is kept")
                                                  : fmt::format("its last {} usable digests are kept", pushed.size()));
    }
    // A new game, whatever made it, knows none of the copies that the profile before it pushed. A record written before
    // the digests named their profile is kept: a copy that it lists is still taken as this device's own only if the
    // copy carries the seed of the profile now played (see `IsOwn`).
    if (stored.Owner != profile.UserSeed() && !stored.Owner.empty()) {
        return;
    }
    // A profile that is older than a push, as one that a backup put back, does not hold it, however long it is played
    // from now on. For a push known only by its time played this is the moment to tell, while the profile is as the
    // disk held it, and the push is dropped. A numbered push stays listed: the profile's number grows only with its
    // own pushes, which wait for the load that judges the copy, and a copy known as this device's, which the profile
    // is behind, then wins without asking the player.
    const auto behind = std::ranges::count_if(pushed, [&](const Push& push) { return IsBehind(profile, push); });
    const std::size_t dropped =
        std::erase_if(pushed, [&](const Push& push) { return !push.Number && IsBehind(profile, push); });
    _owner = profile.UserSeed();
    _pushed = std::move(pushed);
    _fresh = stored.Fresh;
    _whole = whole;
    if (behind > 0) {
        Log::Warning("[Sync] The profile on the disk is older than {} of this device's pushes: a copy of those is not "
                     "taken as this device's own",
                     behind);
    }
    if (dropped > 0) {
        WriteLater();
    }
}

std::optional<std::int64_t> PushRecord::NumberOf(const Profile& profile) {
    for (const std::shared_ptr<StorageProfile>& storage : profile.Find<StorageProfile>()) {
        if (storage->Has(NumberKey)) {
            return storage->GetLong(NumberKey);
        }
    }
    return std::nullopt;
}

std::int64_t PushRecord::Advance(Profile& profile) {
    const std::int64_t number = NumberOf(profile).value_or(0) + 1;
    profile.Get<StorageProfile>()->Set(NumberKey, number);
    return number;
}

void PushRecord::KeepNumberAbove(const Profile& replaced, Profile& profile) {
    // The numbers of one profile go up apart on each device that plays it: a copy from a device that pushed less than
    // this one would otherwise take this device's pushes below those of its own earlier profile.
    const std::optional<std::int64_t> before = NumberOf(replaced);
    if (before && *before > NumberOf(profile).value_or(0)) {
        profile.Get<StorageProfile>()->Set(NumberKey, *before);
    }
}

bool PushRecord::IsBehind(const Profile& profile, const Push& push) {
    // A profile that no push of this release numbered is behind every push that has a number. Time played only grows,
    // but in whole seconds: a profile from within the push's last second counts as holding it.
    if (push.Number) {
        return NumberOf(profile).value_or(0) < *push.Number;
    }
    return push.Played && profile.Timespend() < *push.Played;
}

bool PushRecord::Lists(std::string_view digest) const {
    return std::ranges::any_of(_pushed, [&](const Push& push) { return push.Digest == digest; });
}

bool PushRecord::IsOwn(std::string_view content, const Profile* copy, const std::string& seed) const {
    // The digest says that this device pushed the copy; the copy's seed, that the profile now played grew out of it. A
    // new game in place of that profile, made by whichever release, has a seed of its own, as has the profile of a
    // record that names none.
    return copy != nullptr && copy->UserSeed() == seed && Lists(Md5Hex(content));
}

void PushRecord::MarkFresh(const std::string& seed) {
    _pushed.clear();
    _owner = seed;
    _fresh = true;
}

bool PushRecord::IsFull(const std::string& seed) const {
    return _owner == seed && _pushed.size() >= Kept;
}

bool PushRecord::Remember(Push push, const std::string& seed) {
    if (_owner != seed) {
        _pushed.clear();
        _owner = seed;
        _fresh = false;
    }
    const bool known = Lists(push.Digest);
    std::erase_if(_pushed, [&](const Push& listed) { return listed.Digest == push.Digest; });
    _pushed.push_back(std::move(push));
    if (_pushed.size() > Kept) {
        _pushed.erase(_pushed.begin(), _pushed.end() - std::ptrdiff_t(Kept));
    }
    return !known;
}

void PushRecord::Forget(const std::string& digest, bool taken) {
    // A refused copy is not in the cloud. A taken one is the cloud's, so that those pushed before it are gone from it;
    // those pushed after it, whose answers are still to come, may yet be taken.
    const auto found = std::ranges::find_if(_pushed, [&](const Push& push) { return push.Digest == digest; });
    if (found == _pushed.end() || (taken && found == _pushed.begin())) {
        return;
    }
    if (taken) {
        _pushed.erase(_pushed.begin(), found);
    } else {
        _pushed.erase(found);
    }
    WriteLater();
}

void PushRecord::KeepOnly(std::optional<Push> copy, const std::string& seed) {
    std::vector<Push> kept;
    if (copy) {
        kept.push_back(std::move(*copy));
    }
    if (kept != _pushed || _owner != seed || !_whole || _fresh) {
        _pushed = std::move(kept);
        _owner = seed;
        _fresh = false;
        _whole = true;
        WriteLater();
    }
}

std::string PushRecord::Text() const {
    StoredRecord record{.Owner = _owner, .Fresh = _fresh};
    for (const Push& push : _pushed) {
        record.Earlier.push_back(push.Digest);
        record.Played.push_back(push.Played.value_or(0));
        record.Numbers.push_back(push.Number.value_or(0));
    }
    if (!record.Earlier.empty()) {
        record.Digest = record.Earlier.back();
        record.Earlier.pop_back();
    }
    // A push of an earlier release's record whose time is not known keeps it unknown.
    if (std::ranges::any_of(_pushed, [](const Push& push) { return !push.Played; })) {
        record.Played.clear();
    }
    return Json::Serialize(record);
}

Task<bool> PushRecord::Write() {
    return _writer->Write(Text());
}

bool PushRecord::WriteNow() {
    return _writer->WriteNow(Text());
}

void PushRecord::WriteLater() {
    Write().Forget();
}

} // namespace Core::Sync
