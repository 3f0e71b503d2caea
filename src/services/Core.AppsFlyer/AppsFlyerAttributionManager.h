/*
 * Keeps a set of analytics parameters that is filled through `AddParameter` and read through
 * `Collect`. The receiver of conversion and app-open results is injected with a reference to that
 * provider, which links attribution callbacks to the analytics properties.
 */
#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Attribution/IAttributionService.h"

namespace Core::AppsFlyer {

/// Adds the campaign that brought the player to every analytics event of this run.
class AppsFlyerAnalyticsParametersProvider final : public Object, public Analytics::IAnalyticsPropertyProvider {
public:
    void AddParameter(const std::string& key, Value value) { _analyticsParameters.Set(key, std::move(value)); }
    // `Cleanup` runs on a temporary copy, so the stored parameters stay as they were added and
    // each call starts again from the full set.
    Properties Collect() override { return Properties(_analyticsParameters).Cleanup(); }

private:
    Properties _analyticsParameters;
};

class AppsFlyerAttributionManager final : public Object, public Attribution::IConversionReceiver {
public:
    void Inject(Injector& in) override { in(_parametersProvider); }

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    Ref<AppsFlyerAnalyticsParametersProvider> _parametersProvider;
};

} // namespace Core::AppsFlyer
