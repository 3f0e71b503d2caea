#pragma once

#include "foundation/Core.Common/Period.h"
#include "interfaces/Core.Interface.Advert/AdvertData.h"

namespace Core::Advert {

struct AdvertEntry {
    void Describe(Fields& field);

    std::string Placement;
    AdvertType Type = AdvertType::Rewarded;
    AdvertAction Action = AdvertAction::Display;
    /// Unix seconds on the game's clock.
    std::int64_t Timestamp = 0;
};

/// The adverts that were offered and watched. In its queries, an empty placement stands for any.
struct AdvertJournal {
    void Describe(Fields& field);

    std::optional<AdvertEntry> Last(AdvertType type, std::string_view placement, AdvertAction action,
                                    std::optional<Period> period = std::nullopt) const;
    int Count(AdvertType type, std::string_view placement, AdvertAction action, Period period) const;

    /// With `count`, a watch also raises the counter of its kind.
    void Log(AdvertEntry entry, bool count);

    /// Watches by the name of their kind, those whose entries have been dropped included.
    OrderedMap<std::string, int> Counters;
    /// Oldest first.
    std::vector<AdvertEntry> Entries;
};

/// Keeps the journal in a file of its own, apart from the profile.
class AdvertJournalKeeper final : public Object {
public:
    static constexpr std::string_view ADVERT_JOURNAL = "Adverts.json";
    static constexpr int LIMIT = 1000;

    void OnInjected() override;
    void Subscribe(Handlers& on) override;

    const AdvertJournal& Journal() const { return _journal; }
    int GetWatchCount(AdvertType type) const;

    void Log(AdvertEntry entry, bool count);
    void Reset();

private:
    void Cleanup();
    void Persist();

    AdvertJournal _journal;
};

} // namespace Core::Advert
