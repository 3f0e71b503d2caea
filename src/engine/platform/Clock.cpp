/*
 * Reads the system's wall and steady clocks, and measures spans as the difference of two monotonic
 * readings taken through the current platform, so a `ManualClock` put there drives them too.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/Platform.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

std::int64_t Clock::UnixMilliseconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int Clock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Counts daylight saving time, so it can change within a run; 0 when the conversion fails.
    return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
}

double Clock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t ManualClock::UnixMilliseconds() const {
    // Rounded to the nearest: 0.0016 seconds elapsed add 2 milliseconds.
    return _origin + std::llround(_elapsed * 1000);
}

void Stopwatch::Restart() {
    _start = Platform::Current().Clock->MonotonicSeconds();
}

double Stopwatch::ElapsedSeconds() const {
    // Both readings must come from the same clock: after another is put into the platform, call
    // `Restart` first.
    return Platform::Current().Clock->MonotonicSeconds() - _start;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::llround(ElapsedSeconds() * 1000);
}

double RealTimeSinceStart() {
    const Platform& platform = Platform::Current();
    return platform.Clock->MonotonicSeconds() - platform.StartTime;
}

} // namespace Engine
