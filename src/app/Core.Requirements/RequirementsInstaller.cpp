#include "app/Core.Requirements/RequirementsInstaller.h"

#include "app/Core.Requirements/LogicRequirements.h"
#include "app/Core.Requirements/ProfileRequirements.h"
#include "app/Core.Requirements/RequirementGameState.h"

namespace Core::Requirements {

void RequirementsInstaller::RegisterTypes(TypeRegistry& types) {
    types.AddPolymorphs<RequirementAND, RequirementOR, RequirementNOT, RequirementDISABLED, RequirementGameState,
                        RequirementInstallVersion, RequirementCurrentVersion, RequirementInstallRealtime,
                        RequirementInstallGametime, RequirementStorageBool>();
}

void RequirementsInstaller::Install(Container& container) {
    container.Bind<RequirementChecker>().Eager();
    container.Bind<LogicChecker>();
    container.Bind<GameStateRequirementChecker>();
    container.Bind<ProfileRequirementChecker>();
}

} // namespace Core::Requirements
