#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Analytics {

/// Stamps and numbers each event, adds the global and the providers' properties, and hands it to every sink. Events
/// wait here until the sinks are set up, which is after the question of consent.
class AnalyticsService final : public Object, public IAnalytics, public ISetupable {
    ENGINE_TYPE(AnalyticsService, Object)

    /// The preference that keeps the switch.
    static constexpr std::string_view KEY = "System.Analytics";

    AnalyticsService();

    void Inject(Injector& in) override;

    SetupAttribute Attribute() const override;
    Task<bool> Setup() override;

    bool Active() const override { return _active; }
    bool Verbose() const override { return _verbose; }
    void SetVerbose(bool verbose) override { _verbose = verbose; }
    bool Switch() override;

    void SetProperty(const std::string& property, Value value) override { _parameters[property] = std::move(value); }
    void LogEvent(std::string_view event, const Properties& properties) override;

private:
    Properties Finish(std::string_view event, const Properties& properties);

    Ref<IProfileManager> _profileManager;
    std::vector<Ref<IAnalyticsPropertyProvider>> _propertyProviders;
    std::vector<Ref<IAnalyticsServer>> _servers;

    std::vector<std::pair<std::string, Properties>> _cache;
    std::map<std::string, Value> _parameters;
    int _eventNumber = 0;
    bool _setuped = false;
    bool _active;
    bool _verbose = false;
};

} // namespace Core::Analytics
