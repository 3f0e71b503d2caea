/*
 * Answers the game's haptic interface by passing availability, set-up and single pulses on to
 * `Vibration`, and ignoring the rest. Injection has to come first, then `Initialize`; until that
 * succeeds, `IsAvailable` is false and `Play` has no effect.
 */
#pragma once

#include "fx/Core.SimpleTaptic/Vibration.h"
#include "interfaces/Core.Interface.Haptic/IHapticPlayer.h"

namespace Core::SimpleTaptic {

/// The phone's player: one short pulse for every type, and no shaped vibrations.
class SimpleTapticPlayer final : public Object, public Haptic::IHapticPlayer {
public:
    void Inject(Injector& in) override;

    bool IsAvailable() const override { return _vibration->IsInitialized(); }
    bool IsMutedBySystem() const override { return false; }
    void Initialize(bool) override { _vibration->Init(); }
    void Play(Haptic::HapticType) override { _vibration->Vibrate(_mainEffect); }
    void SetMainEffect(Haptic::HapticType hapticType) override;
    void Play(float, float, float) override {}
    void Stop() override {}
    void Debug() override {}

private:
    Ref<Vibration> _vibration;
    // Points at string literals only, so the view cannot dangle.
    std::string_view _mainEffect = "EFFECT_TICK";
};

class SimpleTapticPlayerInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core::SimpleTaptic
