/*
 * Runs the version steps that bring a saved profile up to date, first on its JSON tree and later
 * on the object read from it. Both passes take their steps in list order and let a frame go by
 * after each. The JSON pass does not itself change the stored version, so the data pass, which
 * ends by raising it, still sees the old one unless a step has rewritten it.
 */
#include "app/Core.Profile/ProfileMigration.h"

#include "foundation/Core.Common/Device.h"

namespace Core {
namespace {

// A version that is not a string, or does not parse, gives none rather than an error, and the
// caller then runs no step.
std::optional<Version> StoredVersion(const JsonValue& tree) {
    if (tree.IsNull()) {
        throw Error("[Profile] Json Migration: Profile Object is NULL!");
    }
    const JsonReader root(tree);
    const auto version = root.Find("CurrentVersion");
    if (!version) {
        throw Error("[Profile] Json Migration: CurrentVersion does NOT exist");
    }
    return version->Kind() == JsonKind::String ? Version::TryParse(version->String()) : std::nullopt;
}

} // namespace

Task<JsonValue> ProfileJsonMigration::Migrate(JsonValue tree) {
    Log::Info("[Profile] Json Migration Started");
    const std::optional<Version> stored = StoredVersion(tree);
    for (const auto& [version, step] : _migrations) {
        // Compared with the version read at the start: stored 1.2 with steps 1.1, 1.2 and 1.3 runs
        // only 1.3.
        if (stored && version > *stored) {
            Log::Info("[Profile] Json Migration: Migrate for {}", version.ToString());
            tree = co_await step(tree);
            co_await NextFrame();
        }
    }
    Log::Info("[Profile] Json Migration Complete!");
    co_return tree;
}

Task<std::string> ProfileJsonMigration::Migrate(std::string text) {
    try {
        co_return (co_await Migrate(JsonValue::Parse(text))).ToText();
    } catch (const Error&) {
        // The loader quotes the text, with the error that it gives way to a new game for.
        Log::Info("[Profile] Json Migration failed, on a text of {} bytes", text.size());
        // Rethrown as it is, so that a `ForceWipeProgressException` from a step keeps its type and
        // its version.
        throw;
    }
}

Task<std::shared_ptr<Profile>> ProfileDataMigration::Migrate(std::shared_ptr<Profile> profile) {
    Log::Info("[Profile] Data Migration Started. Current version: {}", profile->CurrentVersion().ToString());
    for (const auto& [version, step] : _migrations) {
        // Asked anew in each round, because a step may return another object or raise the version:
        // if step 1.1 sets 1.2, step 1.2 is skipped.
        if (version > profile->CurrentVersion()) {
            Log::Info("[Migration] Data Migration: {} -> {}", profile->CurrentVersion().ToString(), version.ToString());
            profile = co_await step(profile);
            co_await NextFrame();
        }
    }
    // Must follow the steps, which would be skipped if the version were raised first. It is never
    // lowered: a profile at 1.5 stays there under build 1.4.
    if (const Version build = Version::Parse(Device::Version()); profile->CurrentVersion() < build) {
        Log::Info("[Profile] Data Migration: {} -> {}", profile->CurrentVersion().ToString(), build.ToString());
        profile->SetCurrentVersion(build);
    }
    Log::Info("[Profile] Data Migration Complete!");
    co_return profile;
}

// Changes nothing in the profile. The failed task throws where `Migrate` awaits the step, so no
// later step runs.
Task<std::shared_ptr<Profile>> ProfileDataMigration::ResetProgress(std::shared_ptr<Profile> profile) {
    return Task<std::shared_ptr<Profile>>::FromException(
        std::make_exception_ptr(ForceWipeProgressException(profile->InstallVersion())));
}

} // namespace Core
