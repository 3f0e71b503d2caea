/*
 * Declares requirements that compare a quantity of the profile with a stored value, and the
 * checker that looks the quantities up. The classes hold only what the data states; the type of
 * each tells the checker which quantity is meant.
 */
#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Requirements {

// The wanted version is kept as text, while the checker gives the current one as a `Version`.
class RequirementInstallVersion final : public Requirement<std::string> {
    ENGINE_TYPE(RequirementInstallVersion, Requirement)
    using Requirement::Requirement;
};

// Data migration raises this version to at least that of the running build, whereas the install
// version outlasts even a forced wipe.
class RequirementCurrentVersion final : public Requirement<std::string> {
    ENGINE_TYPE(RequirementCurrentVersion, Requirement)
    using Requirement::Requirement;
};

/// Seconds since the game was installed.
class RequirementInstallRealtime final : public Requirement<std::int64_t> {
    ENGINE_TYPE(RequirementInstallRealtime, Requirement)
    using Requirement::Requirement;
};

/// Seconds that the game has run.
class RequirementInstallGametime final : public Requirement<std::int64_t> {
    ENGINE_TYPE(RequirementInstallGametime, Requirement)
    using Requirement::Requirement;
};

/// A flag of the `StorageProfile`.
class RequirementStorageBool final : public Requirement<bool> {
    ENGINE_TYPE(RequirementStorageBool, Requirement)

    void Describe(Fields& field) override;

    // Names the flag to read; the inherited value is what the flag is compared with.
    std::optional<std::string> Key;
};

class ProfileRequirementChecker final : public TypedChecker {
public:
    ProfileRequirementChecker();

    void Inject(Injector& in) override { in(_profile); }

private:
    // The manager rather than a profile, so that a profile installed later is the one that is
    // read.
    Ref<IProfileManager> _profile;
};

} // namespace Core::Requirements
