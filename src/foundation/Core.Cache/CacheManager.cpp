/*
 * Owns the journal: loads it once injected, saves it after changes and sweeps it at intervals. The
 * sweep and other changes only set `Dirty`; LateTick does the writing.
 */
#include "foundation/Core.Cache/CacheManager.h"

#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"

namespace Core {
namespace {

constexpr double FirstSweepSeconds = 6 * 60;
constexpr double SweepIntervalSeconds = 60 * 60;

} // namespace

void CacheManager::OnInjected() {
    Load();
    Observe().Forget();
}

void CacheManager::LateTick() {
    // Resetting the flag here merges all changes since the last tick into one save.
    if (std::exchange(_journal.Dirty, false)) {
        Persistence::Save(CacheJournal::FILENAME,
                          Json::Serialize(_journal, Constants::Debug() ? Formatting::Indented : Formatting::Compact));
    }
}

void CacheManager::Load() {
    const Persistence::Checked read = Persistence::LoadChecked(CacheJournal::FILENAME);
    const Persistence::Text& text = read.Content;
    // The move also replaces `Dirty`, so the flag is set afterwards. It becomes true if there was
    // text but the file is now gone, and the next LateTick writes a new one.
    if (auto journal = Persistence::LoadStored<CacheJournal>(CacheJournal::FILENAME, read)) {
        _journal = std::move(*journal);
    }
    // A damaged journal has been put aside: what could not be read of it stays on the device.
    _journal.Dirty = text && !Persistence::Exists(CacheJournal::FILENAME);
}

Task<> CacheManager::Observe() {
    // Sweeps about 6, 66 and 126 minutes after the start, and so on without end.
    for (double wait = FirstSweepSeconds;; wait = SweepIntervalSeconds) {
        co_await Delay(wait);
        _journal.Clear(false);
    }
}

void CacheInstaller::RegisterTypes(TypeRegistry& types) {
    types.AddPolymorphs<FileEntry, DirectoryEntry, BundleEntry>("Core.Cache");
}

void CacheInstaller::Install(Container& container) {
    container.Bind<CacheManager>();
}

} // namespace Core
