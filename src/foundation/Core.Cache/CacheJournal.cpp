/*
 * Keeps the list of cache entries, one for each key that Add is given, and sweeps out those that
 * are due. Changes set `Dirty`, which tells the owner to save. Purging only marks an entry; its
 * data goes with a later Clear.
 */
#include "foundation/Core.Cache/CacheJournal.h"

namespace Core {
namespace {

/// Whether the entry can leave the journal.
bool Sweep(CacheEntry& entry) {
    // Clear would fail its Require without a location. Nothing is deleted here, but the entry
    // leaves the journal.
    if (!entry.Location()) {
        Log::Warning("[Cache] {} lies outside the data folder, and is dropped!", entry.Key());
        return true;
    }
    const bool removed = entry.Clear();
    removed ? Log::Info("[Cache] {} removed!", entry.Key()) : Log::Warning("[Cache] {} failed to remove!", entry.Key());
    return removed;
}

} // namespace

void CacheJournal::Describe(Fields& field) {
    // The entries are of different classes, so their type is stored too; CacheInstaller registers
    // the names.
    field("Entries", _entries).Polymorphic();
}

void CacheJournal::Add(const std::shared_ptr<CacheEntry>& entry) {
    // `found` is used up before anything else touches the list, since emplace_back can invalidate
    // it.
    const auto found = std::ranges::find(_entries, Require(entry).Key(), &CacheEntry::Key);
    Log::Info(found == _entries.end() ? "[Cache] {} persist!" : "[Cache] {} updated!", entry->Key());
    (found == _entries.end() ? _entries.emplace_back() : *found) = entry;
    entry->Touch();
    Dirty = true;
}

std::shared_ptr<CacheEntry> CacheJournal::Get(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &CacheEntry::Key);
    return found == _entries.end() ? nullptr : *found;
}

void CacheJournal::Purge(std::string_view key) {
    for (const auto& entry : _entries) {
        if (entry->Key() == key) {
            Log::Info("[Cache] {} purge!", key);
            entry->Purge();
        }
    }
    Dirty = true;
}

void CacheJournal::Clear(bool force) {
    // Backwards, so that erasing shifts only entries already visited. The index is signed because
    // it ends at -1, where an empty list starts.
    for (auto index = std::ssize(_entries) - 1; index >= 0; --index) {
        if ((force || _entries[index]->IsExpired()) && Sweep(*_entries[index])) {
            _entries.erase(_entries.begin() + index);
            Dirty = true;
        }
    }
}

} // namespace Core
