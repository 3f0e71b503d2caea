/*
 * Opens the phone's vibrator, asks what it can do, and plays a tick if the answers allow it.
 * `Init` has to succeed before `Vibrate` does anything.
 */
#include "fx/Core.SimpleTaptic/Vibration.h"

#include "foundation/Core.Common/Device.h"

namespace Core::SimpleTaptic {
namespace {

constexpr int OldestApiLevel = 26;
// Android has had a vibrator manager service since API level 31.
constexpr int FirstLevelWithManager = 31;
constexpr std::string_view Tick = "EFFECT_TICK";

/// Logs the answer. An error is a no.
bool Ask(std::string_view subject, const std::function<bool()>& question) {
    bool answer = false;
    try {
        answer = question();
    } catch (const std::exception&) {
        answer = false;
    }
    Log::Info("[SimpleTaptic] {} {} available!", subject, answer ? "IS" : "is not");
    return answer;
}

} // namespace

void Vibration::Inject(Injector& in) {
    in(_vibrator);
}

void Vibration::Init() {
    // Once set up, further calls end here. Off a phone, or below level 26, the flag stays false.
    if (_initialized || !Device::Mobile() || _vibrator->ApiLevel() < OldestApiLevel) {
        return;
    }
    _vibrator->Open(_vibrator->ApiLevel() < FirstLevelWithManager ? "vibrator" : "vibrator_manager");
    const bool hasVibrator = Ask("Vibrator", [this] { return _vibrator->HasVibrator(); });
    // Asked for the log only; the tick does not depend on it.
    Ask("AmplitudeControl", [this] { return _vibrator->HasAmplitudeControl(); });
    const bool hasTick = Ask("TickSupported", [this] { return _vibrator->HasEffect(Tick); });
    _initialized = hasVibrator && hasTick;
}

void Vibration::Vibrate(std::string_view) {
    if (_initialized) {
        _vibrator->Vibrate(Tick);
    }
}

} // namespace Core::SimpleTaptic
