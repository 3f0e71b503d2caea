/*
 * Ties each advert requirement class to the journal query that gives its current value: the age of
 * the latest entry, or the number of entries.
 */
#include "adverts/Core.Advert/AdvertRequirements.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Advert {
namespace {

std::int64_t SecondsSince(const std::optional<AdvertEntry>& entry) {
    // At second 1000 an entry from 940 gives 60.
    return TimeMachine::NowUnixSeconds() - (entry ? entry->Timestamp : 0);
}

} // namespace

AdvertChecker::AdvertChecker() {
    Handle<RequirementAdvertDisplayInterval>([this](const auto& asked) {
        return SecondsSince(_keeper->Journal().Last(asked.Type, asked.Placement, AdvertAction::Display));
    });
    // Unlike the display interval, this one hands the period to the journal, so a watch from
    // before it counts as no entry and gives the very large value.
    Handle<RequirementAdvertWatchInterval>([this](const auto& asked) {
        return SecondsSince(_keeper->Journal().Last(asked.Type, asked.Placement, AdvertAction::Watch, asked.Within));
    });
    Handle<RequirementAdvertDisplayCount>([this](const auto& asked) {
        return _keeper->Journal().Count(asked.Type, asked.Placement, AdvertAction::Display, asked.Within);
    });
    Handle<RequirementAdvertWatchCount>([this](const auto& asked) {
        return _keeper->Journal().Count(asked.Type, asked.Placement, AdvertAction::Watch, asked.Within);
    });
}

} // namespace Core::Advert
