#pragma once

#include "interfaces/Core.Interface.Advert/IAdMediation.h"
#include "standins/Common/TestOverlay.h"

namespace StandIns {

/// Shows "TestAdvert" over the whole game until the player closes it, and gives whether its countdown had run out.
Task<bool> PlayTestAdvert(Ref<TestOverlay> overlay, Advert::AdvertType type, int seconds);

/// Puts "TestBanner" along an edge of the screen. `share` is its part of the screen's height.
Entity& PlaceTestBanner(TestOverlay& overlay, const Advert::BannerOptions& options, float share);

} // namespace StandIns
