/*
 * Holds an amount together with the moment of its last change. Collecting and discharging both
 * stamp the present time and mark the record dirty, so the next count can start from that stamp.
 */
#include "meta/Game.Pawnshop/PawnshopProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Pawnshop {

void PawnshopProfile::Describe(Fields& field) {
    field("CollectTime", _collectTimeMillis);
    field("CollectedAmount", _collectedAmount);
}

// With 90 held and a maximum of 100, collecting 20 leaves 100. A lower maximum also cuts what is
// held.
void PawnshopProfile::Collect(float amount, float maximum) {
    // What it holds is paid out as a grant, so it never falls below nothing.
    _collectedAmount = std::max(std::min(_collectedAmount + amount, maximum), 0.0f);
    _collectTimeMillis = TimeMachine::NowUnixMilliseconds();
    SetDirty();
}

void PawnshopProfile::Discharge() {
    _collectedAmount = 0;
    _collectTimeMillis = TimeMachine::NowUnixMilliseconds();
    SetDirty();
}

void PawnshopProfile::FromLocalClock() {
    // The largest value means that nothing has been counted yet. It is no real time, so it must
    // not be converted.
    if (_collectTimeMillis != std::numeric_limits<std::int64_t>::max()) {
        Set(_collectTimeMillis,
            TimeMachine::TotalUnixMilliseconds(DateTime{_collectTimeMillis, DateTime::Kinds::Local}));
    }
}

} // namespace Game::Pawnshop
