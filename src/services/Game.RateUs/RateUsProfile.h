#pragma once

#include "foundation/Core.Common/Period.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::RateUs {

class RateUsProfile final : public ProfileRecord {
    ENGINE_TYPE(RateUsProfile, ProfileRecord)

    /// So many shows are kept, beside the latest.
    static constexpr int LIMIT = 100;

    void Describe(Fields& field) override;

    /// In Unix seconds, oldest first.
    const std::vector<std::int64_t>& Shows() const { return _shows; }
    void RecordShow();
    /// The shows within the period.
    int GetPlaceCount(Period period) const;
    /// Since 1970, if there has been none.
    std::int64_t SecondsSinceLastShow() const;

    bool IsRated() const { return _isRated; }
    void SetRated() { Set(_isRated, true); }

private:
    std::vector<std::int64_t> _shows;
    bool _isRated = false;
};

} // namespace Game::RateUs
