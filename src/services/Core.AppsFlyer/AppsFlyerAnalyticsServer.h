#pragma once

#include "services/Core.AppsFlyer/AppsFlyerLoader.h"
#include "services/Core.AppsFlyer/AppsFlyerTracker.h"

namespace Core::AppsFlyer {

/// Forwards analytics events to the attribution service, except those that the settings rule out.
class AppsFlyerAnalyticsServer final : public Object, public Analytics::IAnalyticsServer {
    ENGINE_TYPE(AppsFlyerAnalyticsServer, Object)

    void Inject(Injector& in) override;

    Task<bool> Setup() override;
    void Process(const Properties& parameters) override;

private:
    Ref<AppsFlyerTracker> _tracker;
    Ref<AppsFlyerLoader> _loader;
    Ref<AppsFlyerSettings> _settings;
};

} // namespace Core::AppsFlyer
