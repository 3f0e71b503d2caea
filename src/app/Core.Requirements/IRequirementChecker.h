#pragma once

#include "app/Core.Requirements/Requirement.h"

namespace Core::Requirements {

/// Evaluates some classes of requirement; most derive from `TypedChecker`. Binding it is enough: one in a scene's
/// container serves for as long as that scene lasts. It is given only requirements of the classes that it lists.
class IRequirementChecker {
public:
    virtual ~IRequirementChecker() = default;

    virtual std::vector<const TypeInfo*> RequirementTypes() const = 0;

    /// The quantity as it is now, and as the requirement asks for it.
    virtual Value EvalCurrent(const IRequirement& requirement) = 0;
    virtual Value EvalTarget(const IRequirement& requirement) = 0;
    virtual bool Check(const IRequirement& requirement) = 0;
};

} // namespace Core::Requirements
