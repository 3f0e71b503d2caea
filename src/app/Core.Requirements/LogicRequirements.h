/*
 * Declares requirements that combine or negate others, and the checker that evaluates them. Each
 * keeps what it contains as plain data, and the evaluation lies wholly in the checker.
 */
#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "app/Core.Requirements/TypedChecker.h"

namespace Core::Requirements {

/// An empty list holds; a missing one is an error.
class RequirementAND final : public Object, public IRequirement {
    ENGINE_TYPE(RequirementAND, Object)

    void Describe(Fields& field) override { field("AND", All).Polymorphic(); }

    // Optional, so that a list absent from the data can be told from an empty one.
    std::optional<RequirementList> All;
};

// Unlike AND, an empty list does not hold: none of its members does, so progress stays at 0 of 1.
// A missing list is an error here too.
class RequirementOR final : public Object, public IRequirement {
    ENGINE_TYPE(RequirementOR, Object)

    void Describe(Fields& field) override { field("OR", Any).Polymorphic(); }

    std::optional<RequirementList> Any;
};

class RequirementNOT final : public Object, public IRequirement {
    ENGINE_TYPE(RequirementNOT, Object)

    /// Written with "$type", and read with that or with "__type".
    void Describe(Fields& field) override { field("NOT", Inner); }

    std::shared_ptr<IRequirement> Inner;
};

/// Never holds.
class RequirementDISABLED final : public Object, public IRequirement {
    ENGINE_TYPE(RequirementDISABLED, Object)

    std::string Parameter() const { return ParameterOf(GetType()); }
};

class LogicChecker final : public TypedChecker {
public:
    LogicChecker();

    void Inject(Injector& in) override { in(_checker); }

private:
    // The general checker, which takes requirements of other classes as well; it must be injected
    // before the first evaluation.
    Ref<RequirementChecker> _checker;
};

} // namespace Core::Requirements
