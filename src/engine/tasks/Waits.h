#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace Engine {

/// Hooks the waits to the frame now rather than on first use, which fixes their turn within each phase.
void HookWaits();

// A wait whose token is cancelled ends as cancelled inside that call.

/// Until `phase` next runs, which may be in this frame.
Task<> NextPhase(Phase phase, CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> Frames(int count, CancellationToken token = {});

/// In scaled time. A negative delay ends at once, any other in a later frame.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> RealDelay(double seconds, CancellationToken token = {});

/// The predicate is tested once a frame, never inside this call, and only while somebody holds or awaits the task. It
/// may therefore capture the awaiting coroutine's locals and `this`.
Task<> Until(std::function<bool()> predicate, CancellationToken token = {});
Task<> While(std::function<bool()> predicate, CancellationToken token = {});

/// Ends when all have succeeded, or with the first that does not.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Ends as the first of them ends, and gives its index.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// Waits for `task`, but ends as cancelled when `token` is. The task itself goes on.
Task<> WithCancellation(Task<> task, CancellationToken token);

template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    co_await WithCancellation(Task<>(task), token);
    co_return task.Result();
}

/// Gives true instead of throwing when `task` is cancelled.
Task<bool> SuppressCancellation(Task<> task);

} // namespace Engine
