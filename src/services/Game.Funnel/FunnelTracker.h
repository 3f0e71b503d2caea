#pragma once

#include "engine/assets/Asset.h"
#include "engine/injection/Installer.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::Funnel {

/// The steps that count, with their numbers.
class FunnelConfig final : public Asset {
    ENGINE_TYPE(FunnelConfig, Asset)

    void Describe(Fields& field) override { field("_funnelItems", _funnelItems); }

    /// Of two items with one id, the later counts.
    std::optional<int> TryGetIndex(std::string_view id) const;

private:
    struct FunnelItem {
        void Describe(Fields& field);

        std::string id;
        int index = 0;
    };

    std::vector<FunnelItem> _funnelItems;
};

/// Nothing writes it now, but a profile may hold it.
class FunnelProfile final : public ProfileRecord {
    ENGINE_TYPE(FunnelProfile, ProfileRecord)

    void Describe(Fields& field) override;

    void AddStep(const std::string& stepId);

private:
    OrderedSet<std::string> _passedSteps;
    int _currentStep = 0;
};

/// Reports how far a new player gets. A step is sent each time that it happens.
class FunnelTracker final : public Object {
public:
    static constexpr std::string_view FUNNEL_EVENT = "start_funnel";
    static constexpr std::string_view APPLICATION_START = "ApplicationStart";

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// A step that the configuration does not list is ignored.
    void Track(std::string_view stepId);
    void Track(int index) { _analytics->LogEvent(FUNNEL_EVENT, {{"param_a", index}}); }

private:
    void OnApplicationStarted() { Track(APPLICATION_START); }

    Ref<Analytics::IAnalytics> _analytics;
    Ref<FunnelConfig> _config;
};

class FunnelInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::Funnel
