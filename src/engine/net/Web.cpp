/*
 * Carries web requests on as coroutines that take one step a frame. Send adds its transfer to the
 * run's shared connections and polls until there is a result; SendQueued first waits for its turn
 * in a shared list, then awaits Send. Both copy a shared_ptr out of the per-run Client, which
 * keeps the object alive until the coroutine is done with it.
 */
#include "engine/net/Web.h"

#include "engine/core/Finally.h"
#include "engine/core/PerRun.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Transfer.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Waits.h"

namespace Engine {
namespace {

/// All transfers of the run, which share their connections.
class Connections {
public:
    void Add(void* transfer) { Curl().MultiAddHandle(_multi.get(), transfer); }

    void Remove(void* transfer) {
        Curl().MultiRemoveHandle(_multi.get(), transfer);
        // A later handle may get the same address, and would otherwise find this one's result
        // waiting.
        _results.erase(transfer);
    }

    /// Moves all transfers on without blocking. None while this one is still under way.
    std::optional<CURLcode> Poll(void* transfer) {
        int count = 0;
        Curl().MultiPerform(_multi.get(), &count);
        while (const CURLMsg* message = Curl().MultiInfoRead(_multi.get(), &count)) {
            // libcurl hands out each message once, so results of other transfers are kept here
            // until their own Poll asks.
            _results[message->easy_handle] = message->data.result;
        }
        const auto found = _results.find(transfer);
        return found == _results.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{Curl().MultiInit(), Curl().MultiCleanup};
    std::map<void*, CURLcode> _results;
};

/// Shared with the requests under way, which may end after the run has.
struct Client {
    std::shared_ptr<Connections> connections = std::make_shared<Connections>();
    std::shared_ptr<std::list<std::monostate>> queue = std::make_shared<std::list<std::monostate>>();
};

} // namespace

Task<WebResponse> Web::Send(WebRequest request, CancellationToken token) {
    Transfer transfer(request);
    if (!Platform::Current().IsReachable) {
        co_await NextFrame(token);
        co_return transfer.Finish(CURLE_COULDNT_CONNECT);
    }
    const auto connections = PerRun<Client>().connections;
    connections->Add(transfer.Handle());
    // Declared after the transfer, so it runs before the easy handle is cleaned up, however the
    // coroutine ends.
    const Finally remove([&] { connections->Remove(transfer.Handle()); });

    std::optional<CURLcode> result;
    while (!result) {
        co_await NextFrame(token);
        result = connections->Poll(transfer.Handle());
        if (request.OnProgress) {
            // An answer of unknown length leaves Progress at 0, so success is reported as 1
            // outright.
            request.OnProgress(result == CURLE_OK ? 1 : transfer.Progress());
        }
    }
    co_return transfer.Finish(*result);
}

Task<WebResponse> Web::SendQueued(WebRequest request, CancellationToken token) {
    const auto queue = PerRun<Client>().queue;
    const auto place = queue->emplace(queue->end());
    const Finally leave([&] { queue->erase(place); });
    // The distance is the number of requests ahead: the fifth has 4 and waits until one of them
    // leaves. List iterators stay valid while other places are erased.
    while (std::distance(queue->begin(), place) >= QueueWidth) {
        co_await NextFrame(token);
    }
    co_return co_await Send(std::move(request), token);
}

} // namespace Engine
