/*
 * Answers each payment requirement with a figure read from the player's `PaymentProfile` at the
 * moment of the check.
 */
#include "shop/Core.Purchasing/PaymentRequirements.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "shop/Core.Purchasing/PaymentProfile.h"

namespace Core::Purchasing {

PaymentChecker::PaymentChecker() {
    // Looked up at each check, because `_profile` is not yet injected while the constructor runs.
    const auto payments = [this] { return _profile->Get<PaymentProfile>(); };
    Handle<RequirementPaymentSUM>([=](const auto& asked) { return payments()->GetPaymentSUM(asked.Period); });
    Handle<RequirementPaymentCNT>([=](const auto& asked) { return payments()->GetPaymentCNT(asked.Period); });
    Handle<RequirementPaymentAVG>([=](const auto& asked) { return payments()->GetPaymentAVG(asked.Period); });
    Handle<RequirementPaymentMAX>([=](const auto& asked) { return payments()->GetPaymentMAX(asked.Period); });
    Handle<RequirementPaymentLST>([=](const auto&) { return payments()->PaymentLST(); });
    // Without a payment the date is 0, so the profile's own timestamp is the later one and the
    // count starts there.
    Handle<RequirementPaymentRealTime>([=, this](const auto&) {
        return TimeMachine::NowUnixSeconds() - std::max(payments()->PaymentDate(), _profile->Timestamp());
    });
}

} // namespace Core::Purchasing
