/*
 * Keeps the list of rewards that are stored but not yet granted. A record is stamped with the
 * current time when it is made, and `Cleanup` uses that stamp to drop old ones. Ids tell the
 * records apart.
 */
#include "economy/Core.Rewards/RewardProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Rewards {
namespace {

constexpr std::int64_t KeptSeconds = 30 * TimeMachine::DAY_IN_S;

// Gives an empty id for a record that is null or holds no reward, so searches can run before
// `Cleanup` has dropped those.
std::string IdOf(const std::shared_ptr<RewardRecord>& record) {
    return record && record->GetReward() ? record->GetReward()->ID() : "";
}

} // namespace

RewardRecord::RewardRecord(std::shared_ptr<Reward> reward, std::string source)
    : _reward(std::move(reward)), _source(std::move(source)), _timestamp(TimeMachine::NowUnixSeconds()) {}

void RewardRecord::Describe(Fields& field) {
    field("Reward", _reward);
    field("Source", _source);
    field("Timestamp", _timestamp);
}

void RewardProfile::Describe(Fields& field) {
    field("Records", _records);
}

bool RewardProfile::Has(std::string_view id) const {
    return std::ranges::find(_records, id, IdOf) != _records.end();
}

void RewardProfile::Add(const std::shared_ptr<Reward>& reward, std::string source) {
    if (!Has(Require(reward).ID())) {
        _records.push_back(std::make_shared<RewardRecord>(reward, std::move(source)));
    }
}

bool RewardProfile::Remove(std::string_view id) {
    if (std::erase_if(_records, [id](const auto& record) { return EqualsIgnoreCase(IdOf(record), id); }) == 0) {
        return false;
    }
    SetDirty();
    return true;
}

void RewardProfile::Cleanup() {
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    const auto isStale = [now](const auto& record) {
        // A stamp of 0 or less means that the age is unknown, so such a record is kept. One that
        // is exactly 30 days old stays too.
        return !record || !record->GetReward() || (record->Timestamp() > 0 && now - record->Timestamp() > KeptSeconds);
    };
    if (std::erase_if(_records, isStale) > 0) {
        SetDirty();
    }
    // Must follow the removal, which leaves no null records to trip over. Records of unknown age
    // start their 30 days now.
    for (const auto& record : _records) {
        if (record->Timestamp() <= 0) {
            record->SetTimestamp(now);
        }
    }
}

} // namespace Core::Rewards
