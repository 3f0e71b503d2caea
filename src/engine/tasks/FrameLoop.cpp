/*
 * Drives the frame. RunFrame first advances the clocks, then runs the posted actions, then emits
 * the phases in order, so callbacks already read the new frame's times. The clocks and signals sit
 * in one Loop and take no lock; only the posted list, which other threads may fill, has a mutex.
 */
#include "engine/tasks/FrameLoop.h"

#include "engine/core/PerRun.h"
#include "engine/tasks/TaskState.h"

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

struct Loop {
    std::array<Signal<>, PhaseCount> phases;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    double fixedBacklog = 0;
    std::int64_t frameCount = 0;
};

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Swaps the list out under the lock, so the actions run without it: one that posts again neither
// deadlocks nor runs before the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

void Advance(Loop& loop, double seconds) {
    seconds = std::max(seconds, 0.0);
    // The cap comes before the scale: a frame of 0.5 s at scale 2 adds about 0.2 s, ten fixed
    // steps, while the unscaled clock gains 0.5.
    const double scaled = std::min(seconds, double(Time::MaxDelta)) * loop.scale;
    loop.unscaledDelta = float(seconds);
    loop.delta = float(scaled);
    loop.unscaledElapsed += seconds;
    loop.elapsed += scaled;
    loop.fixedBacklog += scaled;
    ++loop.frameCount;
}

} // namespace

float Time::Delta() {
    return PerRun<Loop>().delta;
}

float Time::UnscaledDelta() {
    return PerRun<Loop>().unscaledDelta;
}

double Time::Elapsed() {
    return PerRun<Loop>().elapsed;
}

double Time::UnscaledElapsed() {
    return PerRun<Loop>().unscaledElapsed;
}

std::int64_t Time::FrameCount() {
    return PerRun<Loop>().frameCount;
}

float Time::Scale() {
    return PerRun<Loop>().scale;
}

void Time::SetScale(float scale) {
    // Zero, negative and NaN scales all fail the comparison and stop scaled time.
    PerRun<Loop>().scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

float Time::FixedFraction() {
    // Before the fixed steps have run, the backlog can exceed one step, hence the bound.
    return std::min(float(PerRun<Loop>().fixedBacklog / FixedDelta), 1.0f);
}

Signal<>& FrameLoop::On(Phase phase) {
    return PerRun<Loop>().phases[static_cast<std::size_t>(phase)];
}

void FrameLoop::RunFrame(double seconds) {
    Loop& loop = PerRun<Loop>();
    Advance(loop, seconds);
    for (const auto& action : TakePosted()) {
        Guarded(action);
    }
    On(Phase::Input).EmitGuarded();
    // What is left, less than one step, carries over to the next frame.
    for (; loop.fixedBacklog >= Time::FixedDelta; loop.fixedBacklog -= Time::FixedDelta) {
        On(Phase::FixedUpdate).EmitGuarded();
        On(Phase::Physics).EmitGuarded();
    }
    for (auto phase = static_cast<std::size_t>(Phase::Tick); phase < PhaseCount; ++phase) {
        loop.phases[phase].EmitGuarded();
    }
    CancelOrphanedTasks();
}

void FrameLoop::Post(std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void FrameLoop::DropPosted() {
    // The dropped actions are destroyed after the lock is released, so their destructors may post.
    TakePosted();
}

} // namespace Engine
