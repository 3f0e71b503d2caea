/*
 * Supplies the current side of requirements about the player's profile. The handlers read it
 * through the injected manager at each evaluation, so nothing is cached here.
 */
#include "app/Core.Requirements/ProfileRequirements.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"

namespace Core::Requirements {

void RequirementStorageBool::Describe(Fields& field) {
    // Described ahead of the base class's "Operator" and "Value".
    field("Key", Key);
    Super::Describe(field);
}

ProfileRequirementChecker::ProfileRequirementChecker() {
    Handle<RequirementInstallVersion>([this](const auto&) { return _profile->InstallVersion(); });
    Handle<RequirementCurrentVersion>([this](const auto&) { return _profile->CurrentVersion(); });
    // A profile stamped 1000 gives 3600 when the clock reads 4600, and a negative number if the
    // clock is behind the stamp.
    Handle<RequirementInstallRealtime>(
        [this](const auto&) { return WrappingSubtract(TimeMachine::NowUnixSeconds(), _profile->Timestamp()); });
    // `ProfileManager` adds the time run when it saves, so this can lag by what has passed since
    // the last save.
    Handle<RequirementInstallGametime>([this](const auto&) { return _profile->Timespend(); });
    Handle<RequirementStorageBool>(
        [this](const auto& flag) { return _profile->Get<StorageProfile>()->GetBool(flag.Key.value_or("")); });
}

} // namespace Core::Requirements
