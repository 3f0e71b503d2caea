/*
 * Handles the attribution callbacks. Conversion data of a non-organic install is copied into the
 * parameters provider; the other three callbacks only write to the log.
 */
#include "services/Core.AppsFlyer/AppsFlyerAttributionManager.h"

#include "foundation/Core.Json/Json.h"

namespace Core::AppsFlyer {

void AppsFlyerAttributionManager::OnConversionDataSuccess(const std::string& conversionData) {
    Guarded([&] {
        // Text that cannot be parsed becomes an empty set, which then leaves at the check for
        // "af_status".
        const Properties data = Json::Deserialize<Properties>(conversionData).value_or(Properties());
        if (!data.ContainsKey("af_status")) {
            return;
        }
        const std::string status = data["af_status"].ToString();
        Log::Info("[AppsFlyer] af_status: {}", status);
        // The comparison is exact. Any other status is logged above and adds no parameters.
        if (status != "Non-organic") {
            return;
        }
        for (const char* key :
             {"media_source", "campaign", "campaign_id", "adset", "adset_id", "adgroup", "adgroup_id"}) {
            // A key absent from the data is skipped, so the provider gets no empty entry for it.
            if (const Value* value = data.TryGetValue(key)) {
                _parametersProvider->AddParameter(key, *value);
            }
        }
    });
}

void AppsFlyerAttributionManager::OnConversionDataFail(const std::string& error) {
    Log::Error("AppsFlyer Conversion Data Fail: {}", Excerpt(error));
}

void AppsFlyerAttributionManager::OnAppOpenAttribution(const std::string& data) {
    Log::Info("AppsFlyer App Open Attribution: {}", Excerpt(data));
}

void AppsFlyerAttributionManager::OnAppOpenAttributionFailure(const std::string& error) {
    Log::Error("AppsFlyer App Open Attribution Failure: {}", Excerpt(error));
}

} // namespace Core::AppsFlyer
