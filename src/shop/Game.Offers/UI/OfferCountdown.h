#pragma once

#include "shop/Game.Offers/OfferModel.h"
#include "ui/Core.UI/Controls/Timer.h"

namespace Game::Offers {

/// Counts the offer's time down on the label, as "1d 2h 3m 4s"; 0 once the offer is gone.
void CountDown(UI::Timer& timer, Ref<OfferModel> offer);

} // namespace Game::Offers
