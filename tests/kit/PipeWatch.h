#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Kit {

/// Keeps a test from waiting for ever on a pipe that the code under test opens or reads: once the time is up, it
/// opens and closes the pipes again and again, which ends such a wait, and the test is told that it hung.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<std::filesystem::path> pipes)
        : _pipes(std::move(pipes)), _thread([this] { Watch(); }) {}
    ~PipeWatch() { Stop(); }

    /// Whether the code waited on a pipe.
    bool Stop() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopped = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
        return _hung;
    }

private:
    void Watch() {
        std::unique_lock lock(_mutex);
        if (_changed.wait_for(lock, std::chrono::seconds(20), [this] { return _isStopped; })) {
            return;
        }
        _hung = true;
        while (!_changed.wait_for(lock, std::chrono::milliseconds(50), [this] { return _isStopped; })) {
            for (const std::filesystem::path& pipe : _pipes) {
                if (const int end = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    close(end);
                }
            }
        }
    }

    std::vector<std::filesystem::path> _pipes;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isStopped = false;
    std::atomic<bool> _hung = false;
    std::thread _thread;
};

} // namespace Kit
