#pragma once

#include "adverts/Core.Advert/AdvertSettings.h"
#include "app/Core.Requirements/RequirementChecker.h"
#include "interfaces/Core.Interface.Automation/IAutomationEnvironment.h"

namespace Core::Advert {

/// Holds the advert configurations with their remote overrides, and chooses the one for this player.
class AdvertRepository final : public Object {
public:
    /// The preference that lists the units to disable at the next start, while adverts are switched off.
    static constexpr std::string_view KEY = "System.Advert.DISABLED";

    void Inject(Injector& in) override;
    void OnInjected() override;
    void Subscribe(Handlers& on) override;

    /// False when the remote switch, the platform or an automated run rules adverts out.
    bool Enabled() const;

    std::vector<std::shared_ptr<AdvertConfig>> Configs() const;
    /// Null for an unknown id.
    std::shared_ptr<AdvertConfig> Get(const std::string& id) const;
    /// What the last `Refresh` chose.
    const std::shared_ptr<AdvertConfig>& Config() const { return _config; }
    /// Chooses the first configuration whose requirements hold; null if there is none.
    std::shared_ptr<AdvertConfig> Refresh();

    /// Of two with one id, the first stays.
    void Register(const Ref<AdvertSettings>& settings);
    void Unregister(const Ref<AdvertSettings>& settings) { _registered.erase(settings->Config()->ID); }

private:
    void OnRemoteConfigUpdate();

    Ref<IRemoteConfigRepository> _remoteConfig;
    std::vector<Ref<AdvertSettings>> _settings;
    Ref<IAutomationEnvironment> _automation;
    Ref<RequirementChecker> _checker;

    OrderedMap<std::string, Ref<AdvertSettings>> _registered;
    std::shared_ptr<AdvertConfig> _config;
    bool _enabled = true;
};

} // namespace Core::Advert
