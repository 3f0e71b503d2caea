#pragma once

#include "app/Core.Requirements/IRequirementChecker.h"
#include "app/Core.Requirements/RequirementExtensions.h"

namespace Core::Requirements {

/// Base of the checkers whose constructor says, for each class of requirement, how to read the quantity:
/// `Handle<RequirementLevel>([this](const auto&) { return _progression->GlobalLevelID(); });`.
class TypedChecker : public Object, public IRequirementChecker {
public:
    std::vector<const TypeInfo*> RequirementTypes() const final;
    Value EvalCurrent(const IRequirement& requirement) final { return RuleFor(requirement).current(requirement); }
    Value EvalTarget(const IRequirement& requirement) final { return RuleFor(requirement).target(requirement); }
    bool Check(const IRequirement& requirement) final { return RuleFor(requirement).check(requirement); }

protected:
    /// For a `Requirement<T>` that is compared in the usual way.
    template <class R, class Current>
    void Handle(Current current) {
        Handle<R>(
            current, [](const R& requirement) { return requirement.GetValue(); },
            [current](const R& requirement) {
                return RequirementExtensions::Check(requirement, current(requirement));
            });
    }

    template <class R, class Current, class Target, class Test>
    void Handle(Current current, Target target, Test check) {
        const auto erased = [](auto function) {
            return [function](const IRequirement& requirement) { return function(static_cast<const R&>(requirement)); };
        };
        _rules.Set(&TypeOf<R>(), {erased(current), erased(target), erased(check)});
    }

private:
    struct Rule {
        std::function<Value(const IRequirement&)> current;
        std::function<Value(const IRequirement&)> target;
        std::function<bool(const IRequirement&)> check;
    };

    const Rule& RuleFor(const IRequirement& requirement) const;

    OrderedMap<const TypeInfo*, Rule> _rules;
};

} // namespace Core::Requirements
