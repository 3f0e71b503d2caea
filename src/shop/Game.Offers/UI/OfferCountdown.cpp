/*
 * Gives the timer one callback that reads the offer's remaining seconds and another that turns
 * them into text.
 */
#include "shop/Game.Offers/UI/OfferCountdown.h"

#include "foundation/Core.Common/TimeText.h"

namespace Game::Offers {

void CountDown(UI::Timer& timer, Ref<OfferModel> offer) {
    timer.Countdown([offer] { return offer ? offer->Countdown() : 0; },
                    [](std::int64_t seconds) { return TimeText::Format(seconds, TimeFormat::d_h_m_s_short, " "); });
}

} // namespace Game::Offers
