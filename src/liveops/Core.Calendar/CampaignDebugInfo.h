#pragma once

#include "liveops/Core.Calendar/CalendarConfig.h"

namespace Core::Calendar {

/// "31_10_2025_halloween", by the date in UTC, so that a run keeps its id in any time zone. Runs of one type that start
/// on one date share it.
std::string CampaignID(std::int64_t startTime, std::string_view campaignType);

/// One entry of the calendar's inspection.
struct CampaignDebugInfo {
    std::string ToString() const;

    std::string ID;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    CampaignStatus Status = CampaignStatus::Active;
};

} // namespace Core::Calendar
