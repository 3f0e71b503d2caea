#pragma once

#include "foundation/Core.Common/AnchorPosition.h"
#include "interfaces/Core.Interface.Advert/AdUnit.h"
#include "interfaces/Core.Interface.Advert/IAdvertPlacement.h"

namespace Core::Advert {

/// Loads and shows adverts through the mediation service.
class IAdvertProvider {
public:
    virtual ~IAdvertProvider() = default;

    /// A load has begun.
    Signal<const AdvertData&> AdvertLoad;
    /// A load has ended, with its outcome in `Result`.
    Signal<const AdvertData&> AdvertLoaded;

    /// Makes it the one that hears of full-screen adverts. False while another is attached.
    virtual bool Attach(Ref<IAdvertPlacement> placement) = 0;
    virtual void Detach(const Ref<IAdvertPlacement>& placement) = 0;
    virtual bool AttachBanner(Ref<IAdvertPlacement> placement) = 0;
    virtual void DetachBanner(const Ref<IAdvertPlacement>& placement) = 0;

    /// Starts loading the unit, or creates the banner.
    virtual void Setup(AdvertType type, const AdUnit& adUnit) = 0;
    virtual bool IsReady(AdvertType type, const AdUnit& adUnit) const = 0;
    virtual void Display(AdvertType type, const AdUnit& adUnit, const std::string& placement, bool mute) = 0;

    // The service's own diagnostic and consent screens.
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCMP() = 0;

    virtual AnchorPosition BannerPosition() const = 0;
    /// Its height in pixels.
    virtual int BannerDimension() const = 0;
    virtual void ShowBanner(const AdUnit& adUnit) = 0;
    virtual void HideBanner(const AdUnit& adUnit) = 0;
    virtual void DestroyBanner(const AdUnit& adUnit) = 0;
};

} // namespace Core::Advert
