/*
 * Lets a requirement ask for a global level, by giving the checker the present value from the
 * progression profile.
 */
#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"

namespace Game::Progression {

/// Tests the global level, which counts from 0: the number of levels won.
class RequirementCoreLevel final : public Requirement<int> {
    ENGINE_TYPE(RequirementCoreLevel, Requirement<int>)

    using Requirement::Requirement;
};

class CoreLevelsRequirementChecker final : public TypedChecker {
public:
    CoreLevelsRequirementChecker() {
        // The profile is read only when a requirement is checked, so this can be set up in the
        // constructor, before Inject has filled `_profileManager`.
        Handle<RequirementCoreLevel>(
            [this](const auto&) { return _profileManager->Get<ProgressionProfile>()->LevelGlobalID(); });
    }

    void Inject(Injector& in) override { in(_profileManager); }

private:
    Ref<IProfileManager> _profileManager;
};

} // namespace Game::Progression
