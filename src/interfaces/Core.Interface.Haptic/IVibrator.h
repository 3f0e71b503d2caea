#pragma once

#include <string_view>

namespace Core::Haptic {

/// The phone's vibrator. Any of its questions may throw.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual int ApiLevel() const = 0;
    /// Takes hold of the vibrator through the system service of that name: "vibrator" is the vibrator itself, and
    /// "vibrator_manager" gives its default one.
    virtual void Open(std::string_view service) = 0;

    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    /// Of the system's predefined effects, such as "EFFECT_TICK".
    virtual bool HasEffect(std::string_view effect) const = 0;
    virtual void Vibrate(std::string_view effect) = 0;
};

} // namespace Core::Haptic
