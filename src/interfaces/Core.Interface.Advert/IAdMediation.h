#pragma once

#include "foundation/Core.Common/AnchorPosition.h"
#include "interfaces/Core.Interface.Advert/MediationReport.h"

namespace Core::Advert {

struct MediationOptions {
    std::string Key;
    std::string UserID;
    OrderedMap<std::string, std::string> ExtraParameters;
    /// The player has opted out of the sale of personal data.
    bool DoNotSell = false;
    bool Verbose = false;
    /// The units that must not load in this run.
    std::vector<std::string> DisabledUnits;
};

struct ConsentFlowError {
    std::string Code;
    std::string Message;
};

struct BannerOptions {
    AnchorPosition Position = AnchorPosition::BottomCenter;
    OrderedMap<std::string, std::string> ExtraParameters;
    Color Background;
};

/// The ad-mediation service: it loads and shows the adverts of many networks, and keeps the player's consent.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// It cannot fail, and has no time limit.
    virtual Task<> Start(MediationOptions options) = 0;
    virtual bool IsStarted() const = 0;

    /// The answers to the requests below, each in a later frame.
    Signal<const MediationReport&> Reported;

    // Rewarded adverts and interstitials. One that has loaded can be shown once.
    virtual void Load(AdvertType type, const std::string& unit) = 0;
    virtual bool IsLoaded(const std::string& unit) const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Show(AdvertType type, const std::string& unit, const std::string& placement) = 0;

    /// It begins hidden, and loads by itself.
    virtual void CreateBanner(const std::string& unit, BannerOptions options) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    /// In points, for a banner as wide as the screen.
    virtual float BannerHeight() const = 0;
    /// Pixels to a point.
    virtual float ScreenDensity() const = 0;

    virtual void ShowDebugger() = 0;

    virtual bool IsInConsentRegion() const = 0;
    virtual bool HasConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    /// The service's own dialog, whose answer it keeps. A refusal is no error.
    virtual Task<std::optional<ConsentFlowError>> AskForConsent() = 0;
};

} // namespace Core::Advert
