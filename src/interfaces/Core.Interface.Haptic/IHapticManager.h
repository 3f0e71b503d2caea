#pragma once

#include <boost/describe/enum.hpp>

namespace Core::Haptic {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None = -1
};
BOOST_DESCRIBE_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                    RigidImpact, SoftImpact, None)

/// Vibration, behind the player's switch.
class IHapticManager {
public:
    virtual ~IHapticManager() = default;

    virtual bool IsAvailable() const = 0;
    /// Available and switched on.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    /// `count` pulses, each followed by a pause in game time. Every pulse is a light one, whatever the type.
    virtual void Play(HapticType hapticType, int count, int sampleDurationMs) = 0;
    virtual void Play(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
};

} // namespace Core::Haptic
