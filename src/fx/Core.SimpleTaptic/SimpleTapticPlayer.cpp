/*
 * Connects the player to its vibrator, picks an effect name by haptic type, and binds both classes
 * in the container, the player eagerly.
 */
#include "fx/Core.SimpleTaptic/SimpleTapticPlayer.h"

namespace Core::SimpleTaptic {

void SimpleTapticPlayer::Inject(Injector& in) {
    in(_vibration);
}

void SimpleTapticPlayer::SetMainEffect(Haptic::HapticType hapticType) {
    _mainEffect = hapticType == Haptic::HapticType::LightImpact ? "EFFECT_CLICK" : "EFFECT_TICK";
}

void SimpleTapticPlayerInstaller::Install(Container& container) {
    container.Bind<Vibration>();
    container.Bind<SimpleTapticPlayer>().Eager();
}

} // namespace Core::SimpleTaptic
