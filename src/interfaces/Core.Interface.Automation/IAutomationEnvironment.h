#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

struct AutomationParameters {
    static constexpr std::string_view TOVARIN_ENVIRONMENT = "tovarin_environment";
    static constexpr std::string_view NO_ADS = "no_ads";
    static constexpr std::string_view NO_LIVEOPS = "no_liveops";
};

/// Lets automated runs steer the game, through "Args.json" and "Args.txt" in the persistent-data folder. Only admin
/// builds bind it. The fallback also stands in for a value that does not parse.
class IAutomationEnvironment {
public:
    virtual ~IAutomationEnvironment() = default;

    virtual std::string GetString(std::string_view key, std::string fallback = {}) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
};

} // namespace Core
