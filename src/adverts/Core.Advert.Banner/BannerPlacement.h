#pragma once

#include "adverts/Core.Advert/AdvertPlacement.h"

namespace Core::Advert {

/// Keeps the banner on screen between transitions, in a strip that the interface leaves free.
class BannerPlacement final : public AdvertPlacement {
    ENGINE_TYPE(BannerPlacement, AdvertPlacement)

    void Subscribe(Handlers& on) override;

private:
    void OnDispose() override { HideBanner(); }

    void PrepareBanner();
    void ShowBanner();
    void HideBanner();
    void DisposeBanner();
    void OnWindowShow(const UI::WindowEvent& event);

    bool _visible = false;
};

class BannerPlacementConfig final : public AdvertPlacementConfig {
    ENGINE_TYPE(BannerPlacementConfig, AdvertPlacementConfig)

    const TypeInfo& PlacementType() const override { return TypeOf<BannerPlacement>(); }
    AdvertType GetAdvertType() const override { return AdvertType::Banner; }
};

} // namespace Core::Advert
