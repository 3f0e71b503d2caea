/*
 * Merges the parameters of the injected sources into one table and answers lookups from it, with
 * the caller's fallback for missing keys. Until Initialize has run, the table is empty and the
 * fallback is what callers get.
 */
#pragma once

#include "app/Core.Automation/Parameterizers.h"
#include "interfaces/Core.Interface.Automation/IAutomationEnvironment.h"

namespace Core {

/// A key keeps the first value that it ever got.
class AutomationEnvironment final : public Object, public IAutomationEnvironment, public IInitializable {
public:
    void Inject(Injector& in) override { in.All(_parameterizers); }
    void Subscribe(Handlers& on) override;
    void Initialize() override;

    std::string GetString(std::string_view key, std::string fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;

private:
    void Add(const IAutomationEnvironmentParameterizer& source);

    // Their order decides which source wins a key that several of them give.
    std::vector<Ref<IAutomationEnvironmentParameterizer>> _parameterizers;
    OrderedMap<std::string, std::string> _parameters;
};

class AutomationInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core
