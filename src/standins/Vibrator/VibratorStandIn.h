#pragma once

#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Haptic/IVibrator.h"

namespace StandIns {

/// A desktop has nothing to shake, so this one counts its pulses. A test sets what kind of phone it is.
class VibratorStandIn final : public Engine::Object, public Core::Haptic::IVibrator {
public:
    /// Predefined effects came with this level.
    static constexpr int FirstLevelWithEffects = 29;

    int Level = 33;
    bool HasMotor = true;
    /// Makes every question throw.
    bool IsBroken = false;

    int Pulses() const { return _pulses; }

    int ApiLevel() const override { return Level; }
    void Open(std::string_view service) override;
    bool HasVibrator() const override { return Answer(HasMotor); }
    bool HasAmplitudeControl() const override { return Answer(HasMotor); }
    bool HasEffect(std::string_view) const override { return Answer(Level >= FirstLevelWithEffects); }
    void Vibrate(std::string_view) override { _pulses += Answer(HasMotor) ? 1 : 0; }

private:
    bool Answer(bool answer) const;

    bool _open = false;
    int _pulses = 0;
};

class VibratorStandInInstaller final : public Engine::Installer {
public:
    void Install(Engine::Container& container) override;
};

} // namespace StandIns
