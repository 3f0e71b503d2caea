#pragma once

#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Haptic/IVibrator.h"

namespace Core::SimpleTaptic {

/// The phone's vibrator, as far as the game uses it: for one predefined tick.
class Vibration final : public Object {
public:
    void Inject(Injector& in) override;

    /// Leaves it uninitialised on a device that cannot tick; the next call tries again.
    void Init();
    bool IsInitialized() const { return _initialized; }

    /// Plays the tick, whatever effect is named.
    void Vibrate(std::string_view effect);

private:
    Ref<Haptic::IVibrator> _vibrator;
    bool _initialized = false;
};

} // namespace Core::SimpleTaptic
