/*
 * Keeps the runs of campaigns as a list of active ones and a map of the last closed one by type. A
 * run enters through `AddRecord` and moves to the map through `CloseRecord`, and each change marks
 * the profile dirty. The time getters clamp what they return, while equality and serialization use
 * the raw fields.
 */
#include "liveops/Core.Calendar/CalendarProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Calendar {
namespace {

// A stored -5 reads as 0, and a time past the year 9999 as its last second.
std::int64_t WithinCalendar(std::int64_t seconds) {
    constexpr std::int64_t endOfYear9999 = 253'402'300'799;
    return std::clamp<std::int64_t>(seconds, 0, endOfYear9999);
}

} // namespace

CalendarRecord::CalendarRecord(std::string campaignType, std::string campaignContent, std::int64_t start,
                               std::int64_t finish)
    : _campaignType(std::move(campaignType)),
      _campaignContent(std::move(campaignContent)),
      _startTime(start),
      _finishTime(finish) {}

void CalendarRecord::Describe(Fields& field) {
    field("CampaignType", _campaignType);
    field("CampaignContent", _campaignContent);
    field("StartTime", _startTime);
    field("FinishTime", _finishTime);
}

std::int64_t CalendarRecord::StartTime() const {
    return WithinCalendar(_startTime);
}

std::int64_t CalendarRecord::FinishTime() const {
    return WithinCalendar(_finishTime);
}

void CalendarProfile::Describe(Fields& field) {
    field("ActiveRecords", _activeRecords);
    field("PassedRecord", _passedRecord).Replace();
}

void CalendarProfile::AddRecord(CalendarRecord record) {
    _activeRecords.push_back(std::move(record));
    SetDirty();
}

void CalendarProfile::CloseRecord(CalendarRecord record) {
    // `record` is a copy, so it outlives the erase even if the caller passed an element of this
    // list.
    std::erase(_activeRecords, record);
    _passedRecord.Set(record.CampaignType(), record);
    SetDirty();
}

// Must run once for a stored profile, since each call shifts the times again: at UTC+2 a stored
// 36,000 becomes 28,800, and a second call would make it 21,600.
void CalendarProfile::FromLocalClock() {
    const auto convert = [](const CalendarRecord& run) {
        return CalendarRecord(run.CampaignType(), run.CampaignContent(),
                              TimeMachine::LocalToUnixSeconds(run.StartTime()),
                              TimeMachine::LocalToUnixSeconds(run.FinishTime()));
    };
    for (CalendarRecord& run : _activeRecords) {
        run = convert(run);
    }
    for (auto& [type, run] : _passedRecord) {
        run = convert(run);
    }
    SetDirty();
}

void CalendarProfile::Clear() {
    _activeRecords.clear();
    _passedRecord.clear();
    SetDirty();
}

} // namespace Core::Calendar
