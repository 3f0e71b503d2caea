#pragma once

#include "engine/scene/Template.h"
#include "fx/Core.Lerp/LerpAnimation.h"
#include "interfaces/Core.Interface.Audio/AudioReference.h"

namespace Game::CoreKernel::TintroveCore {

// What designers tune of the rules' animations. Times are seconds, and offsets world units.

struct ExitBlockAnimationConfig {
    /// For each cell of the block's extent.
    float Duration = 0;
    Audio::AudioReference Sfx;

    void Describe(Fields& field);
};

struct LevelCompleteAnimationConfig {
    TemplateReference AnimatedSafe;
    /// From the middle of the screen. The double safe adds the second.
    Vec2 FlyTargetOffset{5, 0};
    Vec2 BigSafeOffset{-1, 1};
    /// In canvas units.
    Vec2 SafeAppearPoint{0, 350};
    /// The longest wait for the animated safe, in real time.
    float DelayBeforeRemoveView = 0.2f;
    Lerping::LerpAnimation BlockFly;
    /// As the animated safe appears.
    Audio::AudioReference Sfx;

    void Describe(Fields& field);
};

struct HammerAnimationConfig {
    std::shared_ptr<Engine::Template> Template;
    Audio::AudioReference Sfx;
    /// From the hammer's appearance to the sound, to the block's shrinking, and to the end.
    float DurationBeforeSfx = 0;
    float Duration = 0;
    float FullDuration = 0;
    float BlockDownscaleDuration = 0;

    void Describe(Fields& field);
};

struct HoverAnimationConfig {
    std::shared_ptr<Engine::Template> Template;
    Audio::AudioReference HoverSfx;
    /// From the magnet's appearance to the sound, to the blocks' shaking, and to the end.
    float DelayBeforeSfx = 0;
    float DelayBeforeBlockAnimationStart = 0;
    float FullDuration = 0;
    float BlockShakeDuration = 0;
    Vec3 BlockShakeIntensity;
    /// From the middle of the frame.
    Vec2 MagnetOffset;
    /// From the screen's right edge, at height 0.
    Vec2 FlyTargetOffset{5, 0};
    Lerping::LerpAnimation BlockFly;

    void Describe(Fields& field);
};

struct ExplodeBombAnimationConfig {
    /// From the bomb's swelling to the blast, and from there to the blocks' shrinking.
    float ExplodeDelay = 0;
    float BlockDestroyDelay = 0.3f;
    float BlockDestroyDuration = 0.3f;
    Audio::AudioReference Sfx;

    void Describe(Fields& field);
};

struct SoundAnimationConfig {
    Audio::AudioReference Sfx;

    void Describe(Fields& field) { field("_sfx", Sfx); }
};

using DestroyKeyAnimationConfig = SoundAnimationConfig;
using DestroyLockAnimationConfig = SoundAnimationConfig;
using DestroyGumAnimationConfig = SoundAnimationConfig;

} // namespace Game::CoreKernel::TintroveCore
