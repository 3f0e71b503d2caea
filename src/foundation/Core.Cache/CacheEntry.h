#pragma once

#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// Something on the device that is to be removed when its time is up. Entries with one key are the same entry.
class CacheEntry : public Object {
    ENGINE_TYPE(CacheEntry, Object)

    /// `ttl` is the expiry in Unix milliseconds of game time; a negative one never comes.
    explicit CacheEntry(std::string key = {}, std::int64_t ttl = 0) : _key(std::move(key)), _ttl(ttl) {}

    void Describe(Fields& field) override;

    const std::string& Key() const { return _key; }
    std::int64_t TTL() const { return _ttl; }
    bool IsExpired() const;
    /// Lets it expire at the next sweep.
    void Purge() { _ttl = 0; }

    /// Called whenever it is added or replaced.
    virtual void Touch() {}
    /// Removes what it stands for. True when that is gone.
    virtual bool Clear() = 0;

    /// Keys come from remote data: none for one that would lead out of the folder that it belongs in.
    virtual std::optional<Path> Location() const;

private:
    std::string _key;
    std::int64_t _ttl;
};

/// Its key is a path in the persistent-data folder.
class FileEntry final : public CacheEntry {
    ENGINE_TYPE(FileEntry, CacheEntry)

    using CacheEntry::CacheEntry;

    bool Clear() override;
};

class DirectoryEntry final : public CacheEntry {
    ENGINE_TYPE(DirectoryEntry, CacheEntry)

    using CacheEntry::CacheEntry;

    bool Clear() override;
};

/// Its key is a bundle's name in the bundle cache, which has a folder for each name, and in that one for each version.
class BundleEntry final : public CacheEntry {
    ENGINE_TYPE(BundleEntry, CacheEntry)

    static Path CacheFolder();

    explicit BundleEntry(std::string key = {}, std::int64_t ttl = 0, std::string name = {}, std::string hash = {})
        : CacheEntry(std::move(key), ttl), _name(std::move(name)), _hash(std::move(hash)) {}

    void Describe(Fields& field) override;

    const std::string& Hash() const { return _hash; }
    /// Marks this version as used now.
    void Touch() override;
    /// Every version.
    bool Clear() override;
    std::optional<Path> Location() const override;

private:
    std::string _name;
    std::string _hash;
};

} // namespace Core
