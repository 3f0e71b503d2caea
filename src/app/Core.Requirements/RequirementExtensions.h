#pragma once

#include "app/Core.Requirements/Requirement.h"

namespace Core::Requirements::RequirementExtensions {

/// Floats are compared as whole numbers of this many to the unit.
inline constexpr float PRECISION = 100'000'000;

bool Compare(std::int64_t current, Operator op, std::int64_t target);

bool Check(const Requirement<float>& requirement, float current);
/// False if the requirement's value is no version.
bool Check(const Requirement<std::string>& requirement, const Version& current);

/// Integers know every operator; anything else is only equal or not.
template <class T>
bool Check(const Requirement<T>& requirement, const std::type_identity_t<T>& current) {
    const Operator op = requirement.GetOperator();
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return Compare(current, op, requirement.GetValue());
    } else {
        return op == (current == requirement.GetValue() ? Operator::EQ : Operator::NE);
    }
}

} // namespace Core::Requirements::RequirementExtensions
