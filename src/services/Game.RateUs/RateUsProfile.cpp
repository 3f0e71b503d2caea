/*
 * Keeps the times of past shows and answers how many fall within a period and how long ago the
 * last one was.
 */
#include "services/Game.RateUs/RateUsProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::RateUs {

void RateUsProfile::Describe(Fields& field) {
    field("Shows", _shows);
    field("IsRated", _isRated);
}

void RateUsProfile::RecordShow() {
    // Checked before the push, so the list levels off at 101: with 101 entries the oldest goes and
    // the new one takes its place. GetPlaceCount can therefore not exceed 101.
    if (std::ssize(_shows) > LIMIT) {
        _shows.erase(_shows.begin());
    }
    _shows.push_back(TimeMachine::NowUnixSeconds());
    // The vector is changed in place, so the record has to be marked as changed by hand.
    SetDirty();
}

int RateUsProfile::GetPlaceCount(Period period) const {
    // The bound is exclusive: at 1000 with a period of 100, a show at 900 is out and one at 901
    // counts.
    const std::int64_t start = TimeMachine::NowUnixSeconds() - PeriodExtensions::Value(period);
    return int(std::ranges::count_if(_shows, [&](std::int64_t show) { return show > start; }));
}

std::int64_t RateUsProfile::SecondsSinceLastShow() const {
    return TimeMachine::NowUnixSeconds() - std::max<std::int64_t>(_shows.empty() ? 0 : _shows.back(), 0);
}

} // namespace Game::RateUs
