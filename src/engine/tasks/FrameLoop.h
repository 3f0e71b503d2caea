#pragma once

#include "engine/core/Signal.h"

#include <array>

namespace Engine {

/// The parts of a frame, in order.
enum class Phase {
    Input,
    FixedUpdate, // This and the next run once for every fixed step that is due: often not at all.
    Physics,
    Tick,
    Update,
    Routines, // Where waits end unless they ask otherwise.
    Animation,
    LateUpdate,
    LateTick,
    BeforeCanvases,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
};

inline constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::Destruction) + 1;

/// The frame's clocks, in seconds.
struct Time {
    static constexpr float FixedDelta = 0.02f;
    /// Longer frames count as this long in scaled time, so that a return from the background is one ordinary frame.
    static constexpr float MaxDelta = 0.1f;

    static float Delta();
    static float UnscaledDelta();
    /// The sums of the deltas up to this frame.
    static double Elapsed();
    static double UnscaledElapsed();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedFraction();
};

/// Runs frames. A system hooks itself to its phase when it is made: `FrameLoop::On(Phase::Animation).Connect(...)`.
class FrameLoop {
public:
    static Signal<>& On(Phase phase);

    /// Runs one frame, `seconds` after the last. What a callback throws is logged, and the frame goes on.
    static void RunFrame(double seconds);

    /// Hands `action` to the main thread, which runs it at the start of the next frame. Any thread may call this.
    static void Post(std::function<void()> action);
    /// Forgets what was posted and has not run.
    static void DropPosted();
};

} // namespace Engine
