/*
 * Registers the progression records and the core level requirement as polymorphic types, and binds
 * the progression manager and the requirement checker in the container.
 */
#include "meta/Game.Progression/ProgressionInstaller.h"

#include "meta/Game.Progression/ProgressionManager.h"
#include "meta/Game.Progression/RequirementCoreLevel.h"

namespace Game::Progression {

void ProgressionInstaller::RegisterTypes(TypeRegistry& types) {
    types.AddPolymorphs<ProgressionProfile, ProgressionGroupRecord, RequirementCoreLevel>();
}

void ProgressionInstaller::Install(Container& container) {
    container.Bind<ProgressionManager>().WithoutClass().Eager();
    container.Bind<CoreLevelsRequirementChecker>();
}

} // namespace Game::Progression
