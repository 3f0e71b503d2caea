/*
 * Imitates an advert mediation service without contacting one. `Start` stores its options, and
 * their presence is what marks the service as started. `Load` and `Show` only launch `Fetch` and
 * `Play` and return at once, so what comes of them is known later, with `IsLoaded` telling which
 * units are ready. The banner calls work on a single `Banner`, where showing and hiding change the
 * same flag.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.Advert/IAdMediation.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

class MediationSeed final : public Asset {
    ENGINE_TYPE(MediationSeed, Asset)

    void Describe(Fields& field) override { field("InConsentRegion", InConsentRegion); }

    bool InConsentRegion = false;
};

/// Starts also without a network, shows test adverts, and remembers the player's answer about consent.
class MediationStandIn final : public StandIn, public Advert::IAdMediation {
public:
    explicit MediationStandIn(const MediationSeed& seed) : InConsentRegion(seed.InConsentRegion) {}

    /// The countdown of a full-screen advert.
    static constexpr int AdvertSeconds = 5;

    // Copied from the seed on construction and open to change during a run; a later change to the
    // seed does not reach it.
    bool InConsentRegion;
    /// No network has an advert to give: loads fail.
    bool NoFill = false;
    /// Adverts that have loaded fail to show.
    bool FailsToShow = false;

    /// None before the start.
    const std::optional<Advert::MediationOptions>& Options() const { return _options; }

    Task<> Start(Advert::MediationOptions options) override;
    bool IsStarted() const override { return _options.has_value(); }

    // Nobody waits for the task, so the unit need not be loaded when this returns.
    void Load(Advert::AdvertType type, const std::string& unit) override { Fetch(type, unit).Forget(); }
    bool IsLoaded(const std::string& unit) const override { return _loaded.contains(unit); }
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) override { _muted = muted; }
    void Show(Advert::AdvertType type, const std::string& unit, const std::string& placement) override {
        Play(type, unit, placement).Forget();
    }

    void CreateBanner(const std::string& unit, Advert::BannerOptions options) override;
    void ShowBanner(const std::string& unit) override { SetBannerWanted(unit, true); }
    void HideBanner(const std::string& unit) override { SetBannerWanted(unit, false); }
    void DestroyBanner(const std::string& unit) override;
    float BannerHeight() const override { return 50; }
    float ScreenDensity() const override;

    void ShowDebugger() override;

    // False before the start, whatever the setting: with `InConsentRegion` true and no options
    // yet, the answer is still false.
    bool IsInConsentRegion() const override { return _options && InConsentRegion; }
    bool HasConsent() const override;
    void SetConsent(bool consent) override;
    Task<std::optional<Advert::ConsentFlowError>> AskForConsent() override;

private:
    struct Banner {
        std::string unit;
        Advert::BannerOptions options;
        /// It is on screen while it is both wanted and loaded.
        bool wanted = false;
        Ref<Entity> view;
    };

    // The strings are taken by value because the task is not awaited and may outlive the caller's
    // own.
    Task<> Fetch(Advert::AdvertType type, std::string unit);
    Task<> Play(Advert::AdvertType type, std::string unit, std::string placement);
    void SetBannerWanted(const std::string& unit, bool wanted);
    void UpdateBanner();
    Task<> PayForBanner(std::string unit);
    void Report(Advert::AdHappening happening, Advert::AdvertType type, const std::string& unit,
                const std::string& placement = {});
    void ReportFailure(Advert::AdHappening happening, Advert::AdvertType type, const std::string& unit);

    std::optional<Advert::MediationOptions> _options;
    std::set<std::string> _loaded;
    // There is room for one banner at a time, which carries the id of its unit.
    Banner _banner;
    bool _muted = false;
};

} // namespace StandIns
