/*
 * Lets configured requirements be tested against the history of shows in the profile. Each
 * requirement type is paired with a function that supplies the present value, and the base classes
 * do the comparing.
 */
#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Game.RateUs/RateUsProfile.h"

namespace Game::RateUs {

/// Tests the number of shows within a period.
class RequirementRateUsCNT final : public Requirement<int> {
    ENGINE_TYPE(RequirementRateUsCNT, Requirement<int>)

    void Describe(Fields& field) override {
        field("Period", Period).Order(QualifierOrder);
        Super::Describe(field);
    }

    Core::Period Period = Core::Period::Undefined;
};

/// Tests the seconds since the last show.
class RequirementRateUsTimeout final : public Requirement<std::int64_t> {
    ENGINE_TYPE(RequirementRateUsTimeout, Requirement<std::int64_t>)
};

class RateUsRequirements final : public TypedChecker {
public:
    // The handlers are registered before injection, when _profileManager is still empty. That
    // works because they fetch the record at each check, which also gives them the profile's
    // current state.
    RateUsRequirements() {
        Handle<RequirementRateUsCNT>(
            [this](const auto& requirement) { return Record().GetPlaceCount(requirement.Period); });
        // Without any show the value is the present Unix time, so a minimum wait of a day, 86,400
        // seconds, is already met.
        Handle<RequirementRateUsTimeout>([this](const auto&) { return Record().SecondsSinceLastShow(); });
    }

    void Inject(Injector& in) override { in(_profileManager); }

private:
    RateUsProfile& Record() const { return *_profileManager->Get<RateUsProfile>(); }

    Ref<IProfileManager> _profileManager;
};

} // namespace Game::RateUs
