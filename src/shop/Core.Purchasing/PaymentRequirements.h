/*
 * Declares conditions on the player's payments and the checker that evaluates them. Sum, count,
 * average and maximum share a base that adds a period, while the last payment and the time since
 * it have none. `PaymentChecker` registers one handler for each type, so a new requirement type
 * needs a handler there too.
 */
#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "foundation/Core.Common/Period.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Purchasing {

/// About the payments within a period.
template <class T>
class RequirementPayment : public Requirement<T> {
public:
    void Describe(Fields& field) override {
        Requirement<T>::Describe(field);
        field("Period", Period).Order(QualifierOrder);
    }

    // The period is part of the name, so that the same figure over two periods gives two
    // parameters.
    std::string Parameter() const override { return Requirement<T>::Parameter() + "_" + EnumName(Period); }

    // Written with `Core::` because the member's own name hides the type within the class.
    Core::Period Period = Core::Period::D30;
};

class RequirementPaymentSUM final : public RequirementPayment<float> {
    ENGINE_TYPE(RequirementPaymentSUM, RequirementPayment)
};

class RequirementPaymentCNT final : public RequirementPayment<int> {
    ENGINE_TYPE(RequirementPaymentCNT, RequirementPayment)
};

class RequirementPaymentAVG final : public RequirementPayment<float> {
    ENGINE_TYPE(RequirementPaymentAVG, RequirementPayment)
};

class RequirementPaymentMAX final : public RequirementPayment<float> {
    ENGINE_TYPE(RequirementPaymentMAX, RequirementPayment)
};

/// The last payment.
class RequirementPaymentLST final : public Requirement<float> {
    ENGINE_TYPE(RequirementPaymentLST, Requirement)
};

/// Seconds since the last payment, or else since the game was installed.
class RequirementPaymentRealTime final : public Requirement<std::int64_t> {
    ENGINE_TYPE(RequirementPaymentRealTime, Requirement)
};

class PaymentChecker final : public TypedChecker {
public:
    PaymentChecker();

    void Inject(Injector& in) override { in(_profile); }

private:
    // Set by `Inject`; the handlers use it only when a check runs.
    Ref<IProfileManager> _profile;
};

} // namespace Core::Purchasing
