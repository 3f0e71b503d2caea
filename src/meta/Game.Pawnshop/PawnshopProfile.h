#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::Pawnshop {

class PawnshopProfile final : public ProfileRecord {
    ENGINE_TYPE(PawnshopProfile, ProfileRecord)

    void Describe(Fields& field) override;

    /// The moment up to which income has been counted, in Unix milliseconds, so that a change of time zone or of summer
    /// time pays nothing.
    std::int64_t CollectTime() const { return _collectTimeMillis; }
    float CollectedAmount() const { return _collectedAmount; }

    // Both move the time to now.
    /// Holds from 0 up to `maximum`.
    void Collect(float amount, float maximum);
    void Discharge();
    /// Profiles of the first release counted on the local wall clock; this brings one onto Unix time, with what it
    /// holds unchanged.
    void FromLocalClock();

private:
    /// So late that the first count adds nothing.
    std::int64_t _collectTimeMillis = std::numeric_limits<std::int64_t>::max();
    float _collectedAmount = 0;
};

} // namespace Game::Pawnshop
