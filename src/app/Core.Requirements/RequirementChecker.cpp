#include "app/Core.Requirements/RequirementChecker.h"

namespace Core::Requirements {
namespace {

std::string TextOf(const IRequirement* requirement) {
    if (const auto* typed = dynamic_cast<const IRequirementT*>(requirement)) {
        return typed->Parameter();
    }
    return requirement ? AsObject(requirement)->GetType().FullName() : "";
}

/// Installs the checkers that one scene binds, for as long as it lasts.
class SceneCheckers final : public Object, public IDisposable {
public:
    explicit SceneCheckers(std::vector<Ref<IRequirementChecker>> inherited) : _inherited(std::move(inherited)) {}

    void Inject(Injector& in) override {
        in(_requirements);
        in.All(_own);
        std::erase_if(_own, [this](const auto& checker) { return std::ranges::count(_inherited, checker) > 0; });
        for (const auto& checker : _own) {
            _requirements->Install(checker);
        }
    }

    void Dispose() override {
        for (const auto& checker : _own) {
            _requirements->Uninstall(checker);
        }
    }

private:
    Ref<RequirementChecker> _requirements;
    std::vector<Ref<IRequirementChecker>> _inherited;
    std::vector<Ref<IRequirementChecker>> _own;
};

} // namespace

void RequirementChecker::Inject(Injector& in) {
    in.All(_projectCheckers);
    for (const auto& checker : _projectCheckers) {
        Install(checker);
    }
}

void RequirementChecker::InstallScene(Container& container) {
    container.Bind<SceneCheckers>(_projectCheckers);
}

void RequirementChecker::Install(const Ref<IRequirementChecker>& checker) {
    for (const TypeInfo* type : checker->RequirementTypes()) {
        _checkers[type] = checker;
    }
}

void RequirementChecker::Uninstall(const Ref<IRequirementChecker>& checker) {
    std::erase_if(_checkers, [&](const auto& entry) { return entry.second == checker; });
}

template <class Result>
Result RequirementChecker::Ask(const IRequirement* requirement, std::string_view action,
                               Result (IRequirementChecker::*question)(const IRequirement&)) const {
    try {
        const auto found = _checkers.find(&Require(AsObject(requirement)).GetType());
        if (found == _checkers.end()) {
            throw StateError("Checker not found!");
        }
        return (*found->second.*question)(*requirement);
    } catch (const std::exception& error) {
        Log::Error("[RequirementChecker] {} {} failed: {}", TextOf(requirement), action, error.what());
        return {};
    }
}

bool RequirementChecker::Check(const std::shared_ptr<IRequirement>& requirement) const {
    return !requirement || Ask(requirement.get(), "check", &IRequirementChecker::Check);
}

std::shared_ptr<IRequirement> RequirementChecker::Test(const RequirementList& requirements) const {
    const auto failing = std::ranges::find_if(requirements, [this](const auto& each) { return !Check(each); });
    return failing == requirements.end() ? nullptr : *failing;
}

Value RequirementChecker::EvalCurrent(const std::shared_ptr<IRequirement>& requirement) const {
    return Ask(requirement.get(), "eval current", &IRequirementChecker::EvalCurrent);
}

Value RequirementChecker::EvalTarget(const std::shared_ptr<IRequirement>& requirement) const {
    return Ask(requirement.get(), "eval target", &IRequirementChecker::EvalTarget);
}

} // namespace Core::Requirements
