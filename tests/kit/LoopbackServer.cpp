#include "tests/kit/LoopbackServer.h"

#include "engine/tasks/FrameLoop.h"

#include <httplib.h>

#include <future>

namespace Kit {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::mutex mutex;
    std::vector<Call> calls;
};

std::string LoopbackServer::Call::Header(const std::string& name) const {
    const auto found = Headers.find(name);
    return found == Headers.end() ? "" : found->second;
}

LoopbackServer::LoopbackServer(std::function<Answer(const Call&)> answer) : _state(std::make_unique<State>()) {
    const auto handle = [state = _state.get(), answer](const httplib::Request& in, httplib::Response& out) {
        Call call{in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body};
        for (const auto& [name, part] : in.files) {
            call.Files[name] = part.filename + "=" + part.content;
        }
        {
            const std::scoped_lock lock(state->mutex);
            state->calls.push_back(call);
        }
        const Answer reply = answer(call);
        if (reply.Stalls) {
            state->released.wait();
        }
        out.status = reply.Status;
        out.body = reply.Body;
    };
    _state->server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    _state->server.set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    _state->release.set_value();
    _state->server.stop();
    _state->thread.join();
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

std::vector<LoopbackServer::Call> LoopbackServer::Calls() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->calls;
}

void LoopbackServer::Pump(const Engine::Task<>& task) {
    while (!task.IsDone()) {
        Engine::FrameLoop::RunFrame(0);
        std::this_thread::yield();
    }
}

} // namespace Kit
