#pragma once

#include "foundation/Core.Cache/CacheEntry.h"

namespace Core {

/// The cache's entries, as they are stored.
class CacheJournal {
public:
    static constexpr const char* FILENAME = "Caching.json";

    void Describe(Fields& field);

    /// Replaces an entry with the same key, of whatever kind.
    void Add(const std::shared_ptr<CacheEntry>& entry);
    /// Null when there is none.
    std::shared_ptr<CacheEntry> Get(std::string_view key) const;
    void Purge(std::string_view key);
    /// The sweep: removes the expired entries, or with `force` all. One that cannot be removed stays for the next.
    void Clear(bool force);

    /// Changed since it was last saved.
    bool Dirty = false;

private:
    std::vector<std::shared_ptr<CacheEntry>> _entries;
};

} // namespace Core
