/*
 * Fills a table of text parameters from its sources at the start and again on a restart, and reads
 * it as text, flag or number.
 */
#include "app/Core.Automation/AutomationEnvironment.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"

namespace Core {

void AutomationEnvironment::Subscribe(Handlers& on) {
    // On a restart, known keys keep their values and only new ones are added.
    on(ApplicationEventSignal::RESTART, &AutomationEnvironment::Initialize, std::numeric_limits<int>::max());
}

void AutomationEnvironment::Initialize() {
    for (const auto& source : _parameterizers) {
        Guarded([&] { Add(*source); });
    }
}

void AutomationEnvironment::Add(const IAutomationEnvironmentParameterizer& source) {
    for (const auto& [key, value] : source.GetParameters()) {
        if (_parameters.TryAdd(key, value)) {
            Log::Info("[Environment] {}: {}", key, value);
        }
    }
}

std::string AutomationEnvironment::GetString(std::string_view key, std::string fallback) const {
    const std::string* value = _parameters.Find(std::string(key));
    return value ? *value : fallback;
}

bool AutomationEnvironment::GetBool(std::string_view key, bool fallback) const {
    const std::string text = ToLower(Trim(GetString(key, "")));
    // " TRUE " gives true; "yes", like a missing key, gives the fallback; "false" gives false
    // whatever the fallback is.
    return text == "true" || (text != "false" && fallback);
}

int AutomationEnvironment::GetInt(std::string_view key, int fallback) const {
    // Text that is not a number counts as missing.
    return ParseInt(GetString(key, "")).value_or(fallback);
}

void AutomationInstaller::Install(Container& container) {
    // Without Admin, neither the environment nor its sources are bound here.
    if (Constants::Admin()) {
        container.Bind<AutomationEnvironmentParameterizerJson>();
        container.Bind<AutomationEnvironmentParameterizerText>();
        container.Bind<AutomationEnvironment>();
    }
}

} // namespace Core
