/*
 * Ties a key and an expiry to something on the device and removes it on request. Files and folders
 * resolve their key in the persistent-data folder, bundles in a cache folder of their own. Clear
 * requires a Location, so callers check that there is one first, as the journal's sweep does.
 */
#include "foundation/Core.Cache/CacheEntry.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core {
namespace {

bool DeleteFolder(const Path& folder) {
    return Persistence::Delete(folder, true) && !Platform::Current().Files->IsDirectory(folder);
}

} // namespace

void CacheEntry::Describe(Fields& field) {
    field("Key", _key);
    field("TTL", _ttl);
}

bool CacheEntry::IsExpired() const {
    // Purge sets 0, which counts as long past; negative values never expire.
    return _ttl >= 0 && TimeMachine::NowUnixMilliseconds() > _ttl;
}

std::optional<Path> CacheEntry::Location() const {
    return ResolveInside(std::filesystem::absolute(Persistence::FullPath()), _key);
}

bool FileEntry::Clear() {
    const Path file = Require(Location());
    return Persistence::Delete(file) && !Persistence::Exists(file);
}

bool DirectoryEntry::Clear() {
    return DeleteFolder(Require(Location()));
}

Path BundleEntry::CacheFolder() {
    return std::filesystem::absolute(Platform::Current().DataFolder / "bundles");
}

void BundleEntry::Describe(Fields& field) {
    field("Name", _name);
    field("Hash", _hash);
    Super::Describe(field);
}

void BundleEntry::Touch() {
    const auto folder = Location();
    // Key "hero" with hash "abc" means bundles/hero/abc. Entries that never expire or are purged
    // are not marked.
    if (const auto version = TTL() > 0 && folder ? ResolveInside(*folder, _hash) : std::nullopt) {
        try {
            Platform::Current().Files->Touch(*version);
        } catch (const FileError&) {
            // A version that is not cached has nothing to keep.
        }
    }
}

bool BundleEntry::Clear() {
    return DeleteFolder(Require(Location()));
}

std::optional<Path> BundleEntry::Location() const {
    return ResolveInside(CacheFolder(), Key());
}

} // namespace Core
