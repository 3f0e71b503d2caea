#pragma once

#include "engine/net/WebRequest.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

/// Web requests, carried on by the frame loop.
namespace Engine::Web {

inline constexpr int QueueWidth = 4;

/// A failed transfer is an answer like any other. The task fails only for a request that cannot be built, and a
/// cancelled token aborts the transfer.
Task<WebResponse> Send(WebRequest request, CancellationToken token = {});

/// The same, through the shared queue, of which only `QueueWidth` requests run at once.
Task<WebResponse> SendQueued(WebRequest request, CancellationToken token = {});

} // namespace Engine::Web
