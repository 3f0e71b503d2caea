/*
 * Records adverts displayed and watched, and answers how many there were and which came last. The
 * keeper loads the journal once, when injected, and writes the whole of it back after each change.
 * Entries are trimmed to a limit, whereas the counters live on, so totals must be read from the
 * counters and recent history from the entries.
 */
#include "adverts/Core.Advert/AdvertJournal.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"

namespace Core::Advert {
namespace {

auto Matching(AdvertType type, std::string_view placement, AdvertAction action, std::optional<Period> period) {
    // The bound is fixed when the filter is made, and excludes its own second. At 1000 with a
    // period worth 60 it is 940: an entry stamped 940 is out, one stamped 941 is in. Without a
    // period, age does not matter.
    const std::int64_t since = period ? TimeMachine::NowUnixSeconds() - PeriodExtensions::Value(*period) : INT64_MIN;
    return [=](const AdvertEntry& entry) {
        return entry.Type == type && entry.Action == action && entry.Timestamp > since &&
               (placement.empty() || entry.Placement == placement);
    };
}

AdvertJournal Load() {
    // With nothing usable stored, the journal starts empty.
    return Persistence::LoadStored<AdvertJournal>(AdvertJournalKeeper::ADVERT_JOURNAL,
                                                  Persistence::LoadChecked(AdvertJournalKeeper::ADVERT_JOURNAL))
        .value_or(AdvertJournal());
}

} // namespace

void AdvertEntry::Describe(Fields& field) {
    field("Placement", Placement);
    field("Type", Type);
    field("Action", Action);
    field("Timestamp", Timestamp);
}

void AdvertJournal::Describe(Fields& field) {
    field("Counters", Counters);
    field("Entries", Entries);
}

std::optional<AdvertEntry> AdvertJournal::Last(AdvertType type, std::string_view placement, AdvertAction action,
                                               std::optional<Period> period) const {
    // Entries are appended in order, so the search from the back meets the latest one first. The
    // result is a copy, which later trimming cannot invalidate.
    const auto found = std::find_if(Entries.rbegin(), Entries.rend(), Matching(type, placement, action, period));
    return found == Entries.rend() ? std::nullopt : std::optional(*found);
}

int AdvertJournal::Count(AdvertType type, std::string_view placement, AdvertAction action, Period period) const {
    return static_cast<int>(std::ranges::count_if(Entries, Matching(type, placement, action, period)));
}

void AdvertJournal::Log(AdvertEntry entry, bool count) {
    // Only the counter depends on `count`; the entry is added either way, so intervals and limits
    // by period see uncounted watches too.
    if (count && entry.Action == AdvertAction::Watch) {
        ++Counters[std::string(EnumName(entry.Type))];
    }
    Entries.push_back(std::move(entry));
}

void AdvertJournalKeeper::OnInjected() {
    _journal = Load();
    // Saving at once trims a stored journal that is over the limit.
    Persist();
}

void AdvertJournalKeeper::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::CLEANUP, &AdvertJournalKeeper::Cleanup);
}

int AdvertJournalKeeper::GetWatchCount(AdvertType type) const {
    const int* count = _journal.Counters.Find(std::string(EnumName(type)));
    return count ? *count : 0;
}

void AdvertJournalKeeper::Log(AdvertEntry entry, bool count) {
    _journal.Log(std::move(entry), count);
    Persist();
}

void AdvertJournalKeeper::Reset() {
    _journal = {};
    Persist();
}

void AdvertJournalKeeper::Cleanup() {
    // Memory is cleared along with the file, or the next `Log` would write the old entries back.
    _journal = {};
    Persistence::Delete(ADVERT_JOURNAL);
}

void AdvertJournalKeeper::Persist() {
    // The oldest entries go first: of 1003, the first 3 are erased and 1000 stay.
    if (auto& entries = _journal.Entries; std::ssize(entries) > LIMIT) {
        entries.erase(entries.begin(), entries.end() - LIMIT);
    }
    Persistence::Save(ADVERT_JOURNAL, Json::Serialize(_journal));
}

} // namespace Core::Advert
