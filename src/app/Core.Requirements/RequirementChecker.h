#pragma once

#include "app/Core.Requirements/IRequirementChecker.h"

namespace Core::Requirements {

/// Hands each requirement to the checker of its class. Nothing is thrown from here: a failure is logged, and counts as
/// false or as no value.
class RequirementChecker final : public Object, public ISceneInstaller {
public:
    void Inject(Injector& in) override;
    void InstallScene(Container& container) override;

    /// It replaces earlier checkers of its classes.
    void Install(const Ref<IRequirementChecker>& checker);
    void Uninstall(const Ref<IRequirementChecker>& checker);

    /// A null holds.
    bool Check(const std::shared_ptr<IRequirement>& requirement) const;
    bool Check(const RequirementList& requirements) const { return !Test(requirements); }
    /// The first that does not hold, or null.
    std::shared_ptr<IRequirement> Test(const RequirementList& requirements) const;

    Value EvalCurrent(const std::shared_ptr<IRequirement>& requirement) const;
    Value EvalTarget(const std::shared_ptr<IRequirement>& requirement) const;

    // Zero unless the value is exactly a `T`.
    template <class T>
    T EvalCurrent(const std::shared_ptr<IRequirement>& requirement) const {
        return ValueOrZero<T>(EvalCurrent(requirement));
    }

    template <class T>
    T EvalTarget(const std::shared_ptr<IRequirement>& requirement) const {
        return ValueOrZero<T>(EvalTarget(requirement));
    }

private:
    template <class T>
    static T ValueOrZero(const Value& value) {
        return value.If<T>() ? *value.If<T>() : T();
    }

    template <class Result>
    Result Ask(const IRequirement* requirement, std::string_view action,
               Result (IRequirementChecker::*question)(const IRequirement&)) const;

    std::vector<Ref<IRequirementChecker>> _projectCheckers;
    std::unordered_map<const TypeInfo*, Ref<IRequirementChecker>> _checkers;
};

} // namespace Core::Requirements
