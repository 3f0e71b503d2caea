#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core::Calendar {

/// One run of a campaign. It may begin at a local hour, but its times are instants, in Unix seconds.
class CalendarRecord {
public:
    CalendarRecord() = default;
    CalendarRecord(std::string campaignType, std::string campaignContent, std::int64_t start, std::int64_t finish);

    void Describe(Fields& field);

    const std::string& CampaignType() const { return _campaignType; }
    const std::string& CampaignContent() const { return _campaignContent; }
    // Within the years 1970 to 9999, whatever a save says.
    std::int64_t StartTime() const;
    std::int64_t FinishTime() const;

    bool operator==(const CalendarRecord&) const = default;

private:
    std::string _campaignType;
    std::string _campaignContent;
    std::int64_t _startTime = 0;
    std::int64_t _finishTime = 0;
};

class CalendarProfile final : public ProfileRecord {
    ENGINE_TYPE(CalendarProfile, ProfileRecord)

    void Describe(Fields& field) override;

    const std::vector<CalendarRecord>& ActiveRecords() const { return _activeRecords; }
    /// The last closed run of each campaign type.
    const OrderedMap<std::string, CalendarRecord>& PassedRecord() const { return _passedRecord; }

    void AddRecord(CalendarRecord record);
    void CloseRecord(CalendarRecord record);
    void Clear();
    /// For runs that an earlier release stored in the local wall clock's seconds.
    void FromLocalClock();

private:
    std::vector<CalendarRecord> _activeRecords;
    OrderedMap<std::string, CalendarRecord> _passedRecord;
};

} // namespace Core::Calendar
