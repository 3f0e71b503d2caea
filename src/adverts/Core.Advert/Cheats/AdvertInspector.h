#pragma once

#include "adverts/Core.Advert/AdvertConfig.h"
#include "app/Core.Requirements/RequirementChecker.h"

namespace Core::Advert {

class AdvertInspector final : public Object {
public:
    void Inject(Injector& in) override { in(_checker); }

    /// The configuration as indented JSON, with "EvalCurrent" and "Check" added to each requirement.
    std::string Inspect(const AdvertConfig& config) const;

private:
    Ref<RequirementChecker> _checker;
};

} // namespace Core::Advert
