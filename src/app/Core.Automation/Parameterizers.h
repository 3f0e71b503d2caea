#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// A source of automation parameters.
class IAutomationEnvironmentParameterizer {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    virtual ~IAutomationEnvironmentParameterizer() = default;

    virtual Parameters GetParameters() const = 0;
};

/// The members of the object in "Args.json".
class AutomationEnvironmentParameterizerJson final : public Object, public IAutomationEnvironmentParameterizer {
public:
    Parameters GetParameters() const override;
};

/// The lines of "Args.txt" that have exactly one "=". Nothing is trimmed.
class AutomationEnvironmentParameterizerText final : public Object, public IAutomationEnvironmentParameterizer {
public:
    Parameters GetParameters() const override;
};

} // namespace Core
