/*
 * Lets the vibrator answer only once it has been opened under the service name that fits its
 * level: "vibrator_manager" from 31 on, "vibrator" below.
 */
#include "standins/Vibrator/VibratorStandIn.h"

namespace StandIns {

void VibratorStandIn::Open(std::string_view service) {
    constexpr int FirstLevelWithManager = 31;
    if (service != (Level >= FirstLevelWithManager ? "vibrator_manager" : "vibrator")) {
        throw Engine::ArgumentError("There is no system service '{}' at API level {}.", service, Level);
    }
    // A refused name throws before this and leaves the state unchanged.
    _open = true;
}

bool VibratorStandIn::Answer(bool answer) const {
    if (!_open || IsBroken) {
        throw Engine::StateError("The vibrator does not answer.");
    }
    return answer;
}

void VibratorStandInInstaller::Install(Engine::Container& container) {
    container.Bind<VibratorStandIn>();
}

} // namespace StandIns
