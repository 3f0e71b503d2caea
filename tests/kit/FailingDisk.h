#pragma once

#include "engine/platform/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <limits>
#include <string>

namespace Kit {

/// A disk that fails chosen steps, counted from the moment it is armed. A test puts it in `Platform::Files`.
class FailingDisk final : public Engine::FileSystem {
public:
    static constexpr int Always = std::numeric_limits<int>::max();

    /// With a `file`, only the steps on paths whose name begins with it count, and fail.
    void Arm(int firstStep, int steps, std::string file = {}) {
        _file = std::move(file);
        _first = firstStep;
        _count = steps;
        _step = 0;
    }
    /// From now on, writes take `bytes` more in all, then fail as on a full disk, the last of them partway.
    void FillUp(std::size_t bytes) { _room = bytes; }
    void Mend() {
        Arm(0, 0);
        FillUp(std::numeric_limits<std::size_t>::max());
    }

    bool HasFailed() const { return _step > _first; }

private:
    void BeforeStep(std::string_view action, const Engine::Path& path) override {
        if (!_file.empty() && !path.filename().string().starts_with(_file)) {
            return;
        }
        if (const int offset = _step++ - _first; offset >= 0 && offset < _count) {
            throw Engine::FileError(action, path, std::make_error_code(std::errc::io_error));
        }
    }

    long WriteSome(int descriptor, std::string_view bytes) override {
        const std::size_t room = _room;
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const long count = FileSystem::WriteSome(descriptor, bytes.substr(0, room));
        if (room != std::numeric_limits<std::size_t>::max()) {
            _room = room - static_cast<std::size_t>(std::max(count, 0L));
        }
        return count;
    }

    /// Set only while no step runs.
    std::string _file;
    std::atomic<int> _step = 0;
    std::atomic<int> _first = 0;
    std::atomic<int> _count = 0;
    std::atomic<std::size_t> _room = std::numeric_limits<std::size_t>::max();
};

} // namespace Kit
