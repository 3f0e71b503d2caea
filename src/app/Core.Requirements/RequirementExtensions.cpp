#include "app/Core.Requirements/RequirementExtensions.h"

namespace Core::Requirements::RequirementExtensions {
namespace {

bool Holds(std::strong_ordering order, Operator op) {
    switch (op) {
    case Operator::EQ: return order == 0;
    case Operator::NE: return order != 0;
    case Operator::LT: return order < 0;
    case Operator::LE: return order <= 0;
    case Operator::GT: return order > 0;
    case Operator::GE: return order >= 0;
    default: return false;
    }
}

std::int64_t Scaled(float value) {
    return Truncate<std::int64_t>(value * PRECISION);
}

} // namespace

bool Compare(std::int64_t current, Operator op, std::int64_t target) {
    if (op == Operator::MOD) {
        return target == 0 ? current == 0 : Remainder(current, target) == 0;
    }
    return Holds(current <=> target, op);
}

bool Check(const Requirement<float>& requirement, float current) {
    return Compare(Scaled(current), requirement.GetOperator(), Scaled(requirement.GetValue()));
}

bool Check(const Requirement<std::string>& requirement, const Version& current) {
    const auto target = Version::TryParse(requirement.GetValue());
    return target && Holds(current <=> *target, requirement.GetOperator());
}

} // namespace Core::Requirements::RequirementExtensions
