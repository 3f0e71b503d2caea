/*
 * Collects the pawnshop's income over time. Initialize sets the rate and the maximum and starts a
 * loop that, about once a second, collects what has built up since the profile's collect time.
 */
#include "meta/Game.Pawnshop/PawnshopManager.h"

#include "app/Core.Cheats/CheatItems.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Pawnshop {

void PawnshopManager::Inject(Injector& in) {
    in(_config);
    in(_profileManager);
}

std::vector<CheatList> PawnshopManager::Cheats() {
    const auto stepper = Cheats::Make<Cheats::IncrementInt>(
        CollectedInt(), [this](int value) { return SetCollectedAmount(value); }, std::vector{10, 50, 100});
    return {{"Saga", {Cheats::Make<Cheats::Text>("Pawnshop. Collect"), stepper}}};
}

float PawnshopManager::Progress() const {
    // The check avoids dividing by zero before Initialize has set a maximum.
    return _maximum > 0 ? Clamp01(GetProfile().CollectedAmount() / _maximum) : 0;
}

void PawnshopManager::Initialize(float pricePerSecond, float maximum) {
    _pricePerSecond = pricePerSecond;
    _maximum = maximum;
    TryStart();
}

int PawnshopManager::SetCollectedAmount(int value) {
    // Reaches the value by collecting the difference: going from 30 to 10 collects -20.
    Collect(static_cast<float>(WrappingSubtract(value, CollectedInt())));
    return CollectedInt();
}

void PawnshopManager::TryStart() {
    // A repeated Initialize changes the rate and maximum but doesn't start a second loop.
    if (!std::exchange(_isActive, true)) {
        Observe().Forget();
    }
}

Task<> PawnshopManager::Observe() {
    while (_isActive) {
        Collect(UncountedIncome());
        co_await Delay(1);
    }
}

float PawnshopManager::UncountedIncome() const {
    const std::int64_t elapsed = WrappingSubtract(TimeMachine::NowUnixMilliseconds(), GetProfile().CollectTime());
    // At 0.5 per second, 3000 ms give 1.5. A clock set back would make this negative, so it counts
    // as 0.
    return std::max(_pricePerSecond * static_cast<float>(elapsed) / 1000, 0.0f);
}

} // namespace Game::Pawnshop
