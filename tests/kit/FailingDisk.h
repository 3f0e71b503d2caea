#pragma once

#include "engine/platform/FileSystem.h"

#include <atomic>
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
    void Mend() { Arm(0, 0); }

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

    /// Set only while no step runs.
    std::string _file;
    std::atomic<int> _step = 0;
    std::atomic<int> _first = 0;
    std::atomic<int> _count = 0;
};

} // namespace Kit
