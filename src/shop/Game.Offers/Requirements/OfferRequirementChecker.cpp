/*
 * Registers, in its constructor, one handler for each kind of offer requirement. Most handlers
 * find the newest record that the requirement's own `Predicate` accepts and read a stamp, status
 * or counter from it; others count the accepted records. The countdown alone asks the offer
 * manager for a live offer. Because the predicate does the filtering, one lambda can serve several
 * requirement types.
 */
#include "shop/Game.Offers/Requirements/OfferRequirementChecker.h"

#include "app/Core.Requirements/RequirementExtensions.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Offers {

namespace {

/// Seconds since the record's time stamp; a missing record counts as stamped at 0.
template <std::int64_t (OfferRecord::*Timestamp)() const>
std::int64_t Age(const OfferRecordPtr& record) {
    // At time 5000, a record stamped 4400 gives 600 and a missing one gives 5000. An offer that
    // never happened thus reads as one that happened very long ago.
    return TimeMachine::NowUnixSeconds() - (record ? ((*record).*Timestamp)() : 0);
}

} // namespace

OfferRequirementChecker::OfferRequirementChecker() {
    // Generic, so that it can be registered for different requirement types; the type asked
    // decides which records qualify.
    const auto exists = [this](const auto& asked) { return Latest(asked) != nullptr; };
    const auto count = [this](const auto& asked) { return Count(asked); };
    Handle<RequirementOfferActive>(exists);
    Handle<RequirementOfferProduceTimeout>(
        [this](const auto& asked) { return Age<&OfferRecord::ProduceTimestamp>(Latest(asked)); });
    Handle<RequirementOfferDisplayTimeout>(
        [this](const auto& asked) { return Age<&OfferRecord::DisplayTimestamp>(Latest(asked)); });
    // The same reading serves all three timeouts below. They differ in their predicates: any ended
    // record, one that ended well, or one that ended badly.
    const auto sinceFulfil = [this](const auto& asked) { return Age<&OfferRecord::FulfillTimestamp>(Latest(asked)); };
    Handle<RequirementOfferFulfillTimeout>(sinceFulfil);
    Handle<RequirementOfferSuccessTimeout>(sinceFulfil);
    Handle<RequirementOfferFailureTimeout>(sinceFulfil);
    Handle<RequirementOfferCount>(count);
    Handle<RequirementOfferSuccessCount>(count);
    Handle<RequirementOfferFailureCount>(count);
    Handle<RequirementOfferCountdown>([this](const auto& asked) { return Countdown(asked); });
    Handle<RequirementOfferResult>([this](const auto& asked) {
        const OfferRecordPtr record = Latest(asked);
        // The predicate accepts only fulfilled records, so a live copy does not hide how the one
        // before it ended.
        return record ? record->Status() : OfferStatus::Unknown;
    });
    // The check asks whether it was seen within the period; the readings are its age and the period's length.
    Handle<RequirementOfferDisplayPeriod>(
        [this](const RequirementOfferDisplayPeriod& asked) {
            // The predicate already limits the search to records displayed within the period. When
            // there is none, the age is counted from 0, even if an older display exists.
            return Age<&OfferRecord::DisplayTimestamp>(Latest(asked));
        },
        [](const RequirementOfferDisplayPeriod& asked) { return PeriodExtensions::Value(asked.Period); },
        [exists](const RequirementOfferDisplayPeriod& asked) {
            return RequirementExtensions::Check(asked, exists(asked));
        });
    Handle<RequirementOfferDisplayCount>([this](const auto& asked) {
        const OfferRecordPtr record = Latest(asked);
        return record ? record->DisplayCount() : 0;
    });
}

void OfferRequirementChecker::Inject(Injector& in) {
    in(_profileManager);
    in(_offerManager);
}

// Fetches the profile at each call instead of keeping a pointer to it. The lambda holds the
// requirement by reference, which is fine as it is used only during the call.
OfferRecordPtr OfferRequirementChecker::Latest(const IRequirementOffer& requirement) const {
    return _profileManager->Get<OfferProfile>()->Get(
        requirement.Reference(), [&](const OfferRecord& record) { return requirement.Predicate(record); });
}

std::int32_t OfferRequirementChecker::Count(const IRequirementOffer& requirement) const {
    return _profileManager->Get<OfferProfile>()->Count(
        requirement.Reference(), [&](const OfferRecord& record) { return requirement.Predicate(record); });
}

std::int64_t OfferRequirementChecker::Countdown(const IRequirementOffer& requirement) const {
    // Matches on the configuration's reference and not on a record, so the time left comes from
    // the live model itself.
    const auto live = _offerManager->GetModel<OfferModel>(
        [&](const OfferModel& model) { return model.Config()->Reference() == requirement.Reference(); });
    return live ? live->Countdown() : 0;
}

} // namespace Game::Offers
