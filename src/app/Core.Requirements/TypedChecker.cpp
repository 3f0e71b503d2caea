#include "app/Core.Requirements/TypedChecker.h"

namespace Core::Requirements {

std::vector<const TypeInfo*> TypedChecker::RequirementTypes() const {
    std::vector<const TypeInfo*> types;
    for (const auto& [type, rule] : _rules) {
        types.push_back(type);
    }
    return types;
}

const TypedChecker::Rule& TypedChecker::RuleFor(const IRequirement& requirement) const {
    return _rules.at(&Require(AsObject(&requirement)).GetType());
}

} // namespace Core::Requirements
