/*
 * Ties each setting of the rules' animations to the key it is stored under. The string is the key
 * and the member only its storage, so a member can be renamed freely, while a changed key no
 * longer matches settings saved under the old one.
 */
#include "board/Game.CoreKernel.Tintrove/Config/AnimationConfigs.h"

namespace Game::CoreKernel::TintroveCore {

void ExitBlockAnimationConfig::Describe(Fields& field) {
    field("_duration", Duration);
    field("_sfx", Sfx);
}

void LevelCompleteAnimationConfig::Describe(Fields& field) {
    field("_animatedSafe", AnimatedSafe);
    field("_flyTargetOffset", FlyTargetOffset);
    field("_bigSafeOffset", BigSafeOffset);
    field("_safeAppearPoint", SafeAppearPoint);
    field("_delayBeforeRemoveView", DelayBeforeRemoveView);
    field("_blockFly", BlockFly);
    field("_sfx", Sfx);
}

void HammerAnimationConfig::Describe(Fields& field) {
    field("_template", Template);
    field("_sfx", Sfx);
    // The three times share one start and are not added up: with 0.2, 0.5 and 1, the sound comes
    // at 0.2, the shrinking at 0.5 and the end at 1 second.
    field("_durationBeforeSfx", DurationBeforeSfx);
    field("_duration", Duration);
    field("_fullDuration", FullDuration);
    field("_blockDownscaleDuration", BlockDownscaleDuration);
}

void HoverAnimationConfig::Describe(Fields& field) {
    field("_template", Template);
    field("_hoverSfx", HoverSfx);
    field("_delayBeforeSfx", DelayBeforeSfx);
    field("_delayBeforeBlockAnimationStart", DelayBeforeBlockAnimationStart);
    field("_fullDuration", FullDuration);
    field("_blockShakeDuration", BlockShakeDuration);
    field("_blockShakeIntensity", BlockShakeIntensity);
    field("_magnetOffset", MagnetOffset);
    field("_flyTargetOffset", FlyTargetOffset);
    field("_blockFly", BlockFly);
}

void ExplodeBombAnimationConfig::Describe(Fields& field) {
    // These delays do follow one another. With the defaults of 0, 0.3 and 0.3, the blocks start to
    // shrink 0.3 seconds after the swelling and are gone at 0.6.
    field("_explodeDelay", ExplodeDelay);
    field("_blockDestroyDelay", BlockDestroyDelay);
    field("_blockDestroyDuration", BlockDestroyDuration);
    field("_sfx", Sfx);
}

} // namespace Game::CoreKernel::TintroveCore
