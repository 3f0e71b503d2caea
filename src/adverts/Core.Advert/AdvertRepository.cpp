/*
 * Keeps the advert settings by configuration id, lays remote values over them and picks the
 * configuration in force. The injected settings are registered once injection is done, and a
 * remote update then alters them and renews the switch. The update does not choose again; that
 * takes a call of Refresh.
 */
#include "adverts/Core.Advert/AdvertRepository.h"

#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Device.h"

namespace Core::Advert {

void AdvertRepository::Inject(Injector& in) {
    in.Optional(_remoteConfig);
    in.All(_settings);
    in.Optional(_automation);
    in(_checker);
}

void AdvertRepository::OnInjected() {
    for (const auto& settings : _settings) {
        Register(settings);
    }
}

void AdvertRepository::Subscribe(Handlers& on) {
    on(RemoteConfigEvent::UPDATE, &AdvertRepository::OnRemoteConfigUpdate);
}

bool AdvertRepository::Enabled() const {
    return _enabled && !Device::WebGL() && !Device::WindowsUniversal() &&
           !(_automation && _automation->GetBool(AutomationParameters::NO_ADS));
}

std::vector<std::shared_ptr<AdvertConfig>> AdvertRepository::Configs() const {
    std::vector<std::shared_ptr<AdvertConfig>> configs;
    for (const auto& [id, settings] : _registered) {
        configs.push_back(settings->Config());
    }
    return configs;
}

std::shared_ptr<AdvertConfig> AdvertRepository::Get(const std::string& id) const {
    const Ref<AdvertSettings>* settings = _registered.Find(id);
    return settings ? (*settings)->Config() : nullptr;
}

std::shared_ptr<AdvertConfig> AdvertRepository::Refresh() {
    for (const auto& config : Configs()) {
        if (_checker->Check(config->Requirements)) {
            Log::Info("[Advert] AdvertConfig {} is applied!", config->ID);
            // Stored as well as returned, so Config() keeps giving this choice until the next
            // call.
            return _config = config;
        }
    }
    Log::Info("[Advert] No suitable AdvertConfig found, advert is disabled");
    return _config = nullptr;
}

void AdvertRepository::Register(const Ref<AdvertSettings>& settings) {
    // A blank id is passed over silently, since the id is the key for lookups and for remote
    // overrides.
    if (const std::string id = settings->Config()->ID; !IsBlank(id)) {
        _registered.TryAdd(id, settings);
    }
}

void AdvertRepository::OnRemoteConfigUpdate() {
    // The remote configuration is optional. Without it the switch keeps its value, which starts as
    // true.
    if (_remoteConfig) {
        for (const auto& [id, settings] : _registered) {
            if (settings->Alter(_remoteConfig->TryGet<AdvertConfig>(id))) {
                settings->Apply();
            }
        }
        _enabled = !_remoteConfig->Get("advert_disabled", false);
    }

    // Enabled also weighs the platform and the automation flag, so those store the units too. With
    // units "r1" and "i1" the value is "r1,i1"; if the empty configuration is not registered, the
    // preference stays as it was.
    if (Enabled()) {
        Preferences::Current().Delete(KEY);
    } else if (const auto empty = Get("AdvertConfig:Empty")) {
        Preferences::Current().SetString(KEY, empty->RewardedAdUnit.ID() + "," + empty->InterstitialAdUnit.ID());
    }
}

} // namespace Core::Advert
