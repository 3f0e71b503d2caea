/*
 * Decodes a Base64 JSON save into a profile, in full or as a shell that holds only its identity,
 * depending on the version that wrote it. The version is read from the raw tree first, before any
 * attempt to build the whole profile. Waits for the next frame split the heavy steps.
 */
#include "liveops/Core.Profile.Balancy/ProfileParser.h"

#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Json/Json.h"

namespace Core::Sync {
namespace {

std::optional<Version> VersionOf(const JsonReader& json) {
    std::optional<Version> version;
    json.ForEachMember([&](std::string_view key, const JsonReader& member) {
        if (!version && EqualsIgnoreCase(key, "CurrentVersion")) {
            version = Version::Parse(member.String());
        }
    });
    return version;
}

} // namespace

Task<std::shared_ptr<Profile>> ProfileParser::Parse(std::optional<std::int64_t> saveID, std::string data) {
    const JsonValue tree = JsonValue::Parse(DecodeBase64(data));
    co_await NextFrame();

    std::shared_ptr<Profile> profile;
    const std::optional<Version> version = VersionOf(JsonReader(tree));
    // A save from the same version is read in full; one with no version goes the way of a newer
    // one.
    if (version && *version <= Version::Parse(Device::Version())) {
        profile = Json::FromTree<Profile>(tree);
        co_await NextFrame();
    } else {
        profile = IdentityOf(JsonReader(tree), version);
    }
    // Comes last, so that it overrides the ID from either branch.
    if (saveID) {
        profile->SetSaveID(*saveID);
    }
    co_return profile;
}

std::shared_ptr<Profile> ProfileParser::IdentityOf(const JsonReader& json, std::optional<Version> version) const {
    const auto userID = json.Find("UserID");
    const auto timestamp = json.Find("Timestamp");
    const auto saveID = json.Find("SaveID");
    if (!timestamp) {
        json.Fail("The profile has no time stamp");
    }

    auto profile = std::make_shared<Profile>(userID ? userID->String() : "");
    profile->SetTimestamp(Truncate<std::int64_t>(timestamp->Number()));
    // A stored 41 becomes 42; with none stored, the profile manager's ID is used unraised.
    profile->SetSaveID(saveID ? saveID->Integer(INT32_MIN, INT32_MAX) + 1 : _profileManager->SaveID());
    profile->SetCurrentVersion(version.value_or(Version()));
    return profile;
}

} // namespace Core::Sync
