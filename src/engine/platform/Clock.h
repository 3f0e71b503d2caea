#pragma once

#include <cstdint>

namespace Engine {

/// The computer's clocks.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t UnixMilliseconds() const;
    /// Local time less UTC, at present.
    virtual int UtcOffsetSeconds() const;
    /// Since some fixed moment. Setting the computer's time does not move it.
    virtual double MonotonicSeconds() const;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override { return _utcOffset; }
    double MonotonicSeconds() const override { return _elapsed; }

    void Advance(double seconds) { _elapsed += seconds; }
    /// As when the player sets the date: the monotonic clock does not notice.
    void SetUnixMilliseconds(std::int64_t now) { _origin += now - UnixMilliseconds(); }
    void SetUtcOffsetSeconds(int offset) { _utcOffset = offset; }

private:
    std::int64_t _origin = 1'750'075'200'000; // Noon on a Monday, 16 June 2025.
    double _elapsed = 0;
    int _utcOffset = 0;
};

/// Measures from its creation, on the platform's monotonic clock.
class Stopwatch {
public:
    Stopwatch() { Restart(); }

    void Restart();
    double ElapsedSeconds() const;
    std::int64_t ElapsedMilliseconds() const;

private:
    double _start = 0;
};

/// Seconds since this run of the game began, read now rather than at the start of the frame.
double RealTimeSinceStart();

} // namespace Engine
