/*
 * Decides which records each offer requirement looks at. Every predicate tests the record's
 * status, the age of one of its stamps, or both; the checker then picks the newest accepted record
 * or counts them.
 */
#include "shop/Game.Offers/Requirements/OfferRequirements.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Offers {

namespace {

bool EndedWell(OfferStatus status) {
    return status == OfferStatus::Success || status == OfferStatus::Applied;
}

bool EndedBadly(OfferStatus status) {
    return status == OfferStatus::Failure || status == OfferStatus::Timeout;
}

} // namespace

template <class T>
bool RequirementOfferPeriodOf<T>::Within(std::int64_t timestamp) const {
    // The bound is strict: a stamp exactly one period old is outside. A stamp still at 0 has the
    // whole Unix time as its age, so only a longer period takes it in.
    return TimeMachine::NowUnixSeconds() - timestamp < PeriodExtensions::Value(Period);
}

// The body of `Within` is in this source file, so each result type in use needs its instantiation
// here; a new one without it would fail to link.
template class RequirementOfferPeriodOf<bool>;
template class RequirementOfferPeriodOf<std::int32_t>;

bool RequirementOfferSuccessTimeout::Predicate(const OfferRecord& record) const {
    return EndedWell(record.Status());
}

bool RequirementOfferFailureTimeout::Predicate(const OfferRecord& record) const {
    return EndedBadly(record.Status());
}

bool RequirementOfferCount::Predicate(const OfferRecord& record) const {
    // Status is not tested, so every kind of ending counts.
    return Within(record.FulfillTimestamp());
}

bool RequirementOfferSuccessCount::Predicate(const OfferRecord& record) const {
    return EndedWell(record.Status()) && Within(record.FulfillTimestamp());
}

bool RequirementOfferFailureCount::Predicate(const OfferRecord& record) const {
    return EndedBadly(record.Status()) && Within(record.FulfillTimestamp());
}

bool RequirementOfferDisplayPeriod::Predicate(const OfferRecord& record) const {
    return Within(record.DisplayTimestamp());
}

} // namespace Game::Offers
