/*
 * Works out how long a live offer has left and which time its end is dated. Nothing is counted
 * down in memory: each answer comes from the record's produce stamp, the configured duration and
 * the current time.
 */
#include "shop/Game.Offers/OfferTimer.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "shop/Game.Offers/OfferProfile.h"

namespace Game::Offers {

void OfferTimer::Prepare(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                         std::shared_ptr<OfferParams> params) {
    _config = std::move(config);
    _record = std::move(record);
    _params = std::move(params);
}

std::int64_t DummyTimer::DoFulfill(OfferStatus) {
    return TimeMachine::NowUnixSeconds();
}

std::int64_t DurationTimer::Duration() const {
    // The cast gives null for any other kind of timing, which then counts as having no duration.
    const auto* timing = dynamic_cast<const DurationOfferTiming*>(Config()->Timing().get());
    return timing ? timing->Duration : 0;
}

std::int64_t DurationTimer::Countdown() const {
    const std::int64_t duration = Duration();
    if (duration <= 0) {
        return 0;
    }
    // Produced at 1000 with a duration of 600, the offer has 100 seconds left at 1500 and 0 from
    // 1600 on.
    return std::max<std::int64_t>(Record()->ProduceTimestamp() + duration - TimeMachine::NowUnixSeconds(), 0);
}

bool DurationTimer::IsExpired() const {
    // The duration is tested too, because `Countdown` also returns 0 for an offer without a time
    // limit.
    return Duration() > 0 && Countdown() == 0;
}

std::int64_t DurationTimer::DoFulfill(OfferStatus status) {
    const std::int64_t duration = Duration();
    if (status == OfferStatus::Timeout && duration > 0) {
        return Record()->ProduceTimestamp() + duration;
    }
    return TimeMachine::NowUnixSeconds();
}

} // namespace Game::Offers
