/*
 * Lets other game data depend on tutorials: a requirement names a tutorial, the checker looks it
 * up in the profile, and a trigger fires on the event that ends a run.
 */
#pragma once

#include "app/Core.Requirements/RequirementExtensions.h"
#include "app/Core.Requirements/TypedChecker.h"
#include "app/Core.Triggers/Trigger.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "tutorial/Game.Tutorial/TutorialProfile.h"

namespace Game::Tutorial {

class RequirementTutorialCompleted final : public Requirement<bool> {
    ENGINE_TYPE(RequirementTutorialCompleted, Requirement<bool>)

    using Requirement::Requirement;

    void Describe(Fields& field) override {
        field("Tutorial", Tutorial).AssetOnly();
        Super::Describe(field);
    }

    TutorialScriptReference Tutorial;
};

class TutorialRequirementChecker final : public TypedChecker {
public:
    TutorialRequirementChecker() {
        // The handler reads the profile manager only when a requirement is checked, so it can be
        // registered before Inject has filled that field.
        Handle<RequirementTutorialCompleted>([this](const auto& requirement) {
            return _profileManager->Get<TutorialProfile>()->IsCompleted(requirement.Tutorial);
        });
    }

    void Inject(Injector& in) override { in(_profileManager); }

private:
    Ref<IProfileManager> _profileManager;
};

/// The run of any tutorial has ended.
class TutorialCompleteTrigger final : public Trigger {
    // A cancelled or failed run dispatches this event too, so a firing does not prove completion;
    // RequirementTutorialCompleted reads that from the profile.
    ENGINE_TYPE(TutorialCompleteTrigger, Trigger)

    void Subscribe(Handlers& on) override { on(TutorialEvent::COMPLETED, &Trigger::Fire); }
};

} // namespace Game::Tutorial
