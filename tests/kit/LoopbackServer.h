#pragma once

#include "engine/tasks/Task.h"

#include <chrono>
#include <map>
#include <memory>

namespace Kit {

/// A real HTTP server on this computer, on a thread of its own.
class LoopbackServer {
public:
    enum class Transport {
        Plain,
        /// HTTPS, with a certificate for "localhost" and 127.0.0.1 that it makes and signs itself as it starts.
        SelfSigned,
    };

    struct Call {
        std::string Method;
        /// The path with its query.
        std::string Target;
        std::multimap<std::string, std::string> Headers;
        std::string Body;
        /// The parts of a multipart body: by field name, the file's name, "=" and its content.
        std::map<std::string, std::string> Files;

        std::string Header(const std::string& name) const;
    };

    struct Answer {
        std::string Body;
        int Status = 200;
        /// Answers only when the server goes.
        bool Stalls = false;
        /// When set, the body goes compressed to a client that takes compressed answers.
        std::string ContentType;
        /// When set, the body goes one byte at a time, so far apart, until it is all sent or the server goes.
        std::chrono::milliseconds Trickle{0};
    };

    /// `answer` runs on the server's thread.
    explicit LoopbackServer(std::function<Answer(const Call&)> answer, Transport transport = Transport::Plain);
    ~LoopbackServer();

    int Port() const;
    /// Without a slash at its end; "https" when it is secure.
    std::string Url() const;
    /// Every call so far.
    std::vector<Call> Calls() const;

    /// Runs frames, in which no game time passes, until a task that waits for the network has ended.
    static void Pump(const Engine::Task<>& task);

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Kit
