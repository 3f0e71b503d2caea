#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "engine/assets/Asset.h"
#include "liveops/Core.Calendar/CalendarProfile.h"

namespace Core::Calendar {

BOOST_DEFINE_ENUM_CLASS(CampaignStatus, Active, RequirementNotPass, OutOfTime, NoInternet, Cooldown, Passed, Rejected)

struct CalendarItem;

/// The rule for when a campaign's runs begin. Its hours are those of the local wall clock.
class ICalendarEventStart {
public:
    struct Outcome {
        CampaignStatus Result;
        /// In Unix seconds.
        std::int64_t Start = 0;

        bool operator==(const Outcome&) const = default;
    };

    virtual ~ICalendarEventStart() = default;

    /// `passed` is the item's last finished run, or null.
    virtual Outcome Check(const CalendarRecord* passed, const CalendarItem& item) const = 0;
};

/// Times are in seconds.
struct CalendarItem {
    void Describe(Fields& field);

    std::string CampaignType;
    std::string CampaignContent;
    RequirementList Requirement;
    std::shared_ptr<ICalendarEventStart> Start;
    std::int64_t Duration = 0;
    /// With less than this left of it, a run does not start.
    std::int64_t IgnoreDuration = 0;
    bool Repeatable = false;
    /// From the end of one run to the start of the next.
    std::int64_t RepeatInterval = 0;
    bool InternetRequire = false;
};

class CalendarConfig final : public Asset {
    ENGINE_TYPE(CalendarConfig, Asset)

    void Describe(Fields& field) override { field("_campaigns", Campaigns); }
    void OnLoaded() override;

    std::vector<CalendarItem> Campaigns;
};

} // namespace Core::Calendar
