#pragma once

#include "economy/Core.Rewards/Reward.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core::Rewards {

/// A reward that is stored and not yet granted.
class RewardRecord final : public ProfileRecord {
    ENGINE_TYPE(RewardRecord, ProfileRecord)

    RewardRecord() = default;
    RewardRecord(std::shared_ptr<Reward> reward, std::string source);

    void Describe(Fields& field) override;

    const std::shared_ptr<Reward>& GetReward() const { return _reward; }
    const std::string& Source() const { return _source; }
    /// When it was stored, in Unix seconds.
    std::int64_t Timestamp() const { return _timestamp; }
    void SetTimestamp(std::int64_t timestamp) { Set(_timestamp, timestamp); }

private:
    std::shared_ptr<Reward> _reward;
    std::string _source;
    std::int64_t _timestamp = 0;
};

class RewardProfile final : public ProfileRecord {
    ENGINE_TYPE(RewardProfile, ProfileRecord)

    void Describe(Fields& field) override;

    const std::vector<std::shared_ptr<RewardRecord>>& Records() const { return _records; }
    bool Has(std::string_view id) const;
    /// A reward whose id is stored already is dropped.
    void Add(const std::shared_ptr<Reward>& reward, std::string source);
    /// Ignores case. True if there was one.
    bool Remove(std::string_view id);
    /// Drops the records that are older than 30 days, and those of a damaged file that hold no reward.
    void Cleanup();

private:
    std::vector<std::shared_ptr<RewardRecord>> _records;
};

} // namespace Core::Rewards
