/*
 * Builds a campaign's ID from its UTC start date and spells an inspection entry with local times,
 * so the two can show different dates for one run.
 */
#include "liveops/Core.Calendar/CampaignDebugInfo.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Calendar {

std::string CampaignID(std::int64_t startTime, std::string_view campaignType) {
    return fmt::format("{}_{}", TimeMachine::SecondsToDateTime(startTime).ToString("dd_MM_yyyy"), campaignType);
}

std::string CampaignDebugInfo::ToString() const {
    const auto spell = [](std::int64_t time) {
        return TimeMachine::UnixSecondsToLocal(time).ToString("dd/MM/yyyy HH:mm:ss");
    };
    // A rejected outcome carries the default start of 0, which is no real time to show.
    const std::string times = Status == CampaignStatus::Rejected
                                  ? ""
                                  : fmt::format("\tStart: {}\n\tEnd: {}\n", spell(StartTime), spell(EndTime));
    return fmt::format("{{\n\tID: {}\n{}\tStatus: {}\n}}\n", ID, times, EnumName(Status));
}

} // namespace Core::Calendar
