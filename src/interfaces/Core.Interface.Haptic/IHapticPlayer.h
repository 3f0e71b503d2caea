/*
 * Sets out what a platform must supply to vibrate; every call is pure virtual, so a concrete
 * player has to implement both forms of `Play`, by type and by raw values.
 */
#pragma once

#include "interfaces/Core.Interface.Haptic/IHapticManager.h"

namespace Core::Haptic {

/// A platform's way to vibrate.
class IHapticPlayer {
public:
    virtual ~IHapticPlayer() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsMutedBySystem() const = 0;
    virtual void Initialize(bool initialState) = 0;
    virtual void Play(HapticType hapticType) = 0;
    virtual void SetMainEffect(HapticType hapticType) = 0;
    virtual void Play(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
    virtual void Debug() = 0;
};

} // namespace Core::Haptic
