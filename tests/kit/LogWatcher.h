#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Kit {

/// Keeps the log while it lives, and at its end fails the test for each error or exception that was not expected. The
/// log is printed only for a test that fails, or as it goes with TINTROVE_LOG set. Lines match by containing the text.
class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

    /// Such errors may be logged, before or after this call, and at least one must be.
    void ExpectError(std::string text) { _expected.push_back(std::move(text)); }
    /// Such errors may be logged, or not.
    void AllowError(std::string text) { _allowed.push_back(std::move(text)); }

    /// The lines so far, of any level or of one.
    int Count(std::string_view text, std::optional<Engine::LogLevel> level = {}) const;
    bool Has(std::string_view text, std::optional<Engine::LogLevel> level = {}) const { return Count(text, level) > 0; }
    /// The size of the longest line so far, in bytes.
    std::size_t LongestLine() const;

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
    std::optional<Engine::LogListener> _listener;
};

} // namespace Kit
