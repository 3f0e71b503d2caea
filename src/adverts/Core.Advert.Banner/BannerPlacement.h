#pragma once

#include "adverts/Core.Advert/AdvertPlacement.h"

namespace Core::Advert {

/// Keeps the banner on screen between transitions, in a strip that the interface leaves free.
class BannerPlacement final : public AdvertPlacement {
    ENGINE_TYPE(BannerPlacement, AdvertPlacement)

    void Subscribe(Handlers& on) override;

private:
    void OnDispose() override {
        HideBanner();
        DisposeBanner();
    }
    /// The strip follows whether the service has a banner to show, which may load or be lost at any time.
    void Tick() override { KeepStrip(); }

    void PrepareBanner();
    void ShowBanner();
    void HideBanner();
    void DisposeBanner();
    void OnWindowShow(const UI::WindowEvent& event);
    /// Reserves the banner's strip while the placement holds it and the service has a banner, and releases it when
    /// either ends, so that no room stands empty where no banner shows.
    void KeepStrip();

    bool _visible = false;
    /// Attached since the last transition uncovered the screen.
    bool _holdsStrip = false;
    bool _reserved = false;
};

class BannerPlacementConfig final : public AdvertPlacementConfig {
    ENGINE_TYPE(BannerPlacementConfig, AdvertPlacementConfig)

    const TypeInfo& PlacementType() const override { return TypeOf<BannerPlacement>(); }
    AdvertType GetAdvertType() const override { return AdvertType::Banner; }
};

} // namespace Core::Advert
