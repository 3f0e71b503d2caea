/*
 * Collects the log lines of a test through a listener that appends them to a list under a mutex,
 * and judges them when the watcher is destroyed. Expected and allowed texts are compared only
 * then, so they may be registered after the error was logged.
 */
#include "tests/kit/LogWatcher.h"

#include <gtest/gtest.h>

namespace Kit {

using namespace Engine;

namespace {

constexpr std::size_t LinesShown = 40;

bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

} // namespace

LogWatcher::LogWatcher() {
    Log::SetPrinting(std::getenv("TINTROVE_LOG") != nullptr);
    _listener.emplace([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(_mutex);
        _lines.push_back({level, std::string(text)});
    });
}

LogWatcher::~LogWatcher() {
    // The listener goes first, as the loops below read `_lines` without the mutex.
    _listener.reset();
    Log::SetPrinting(true);
    std::set<std::string> reported;
    for (const Line& line : _lines) {
        const auto matches = [&](const std::string& text) { return Contains(line.text, text); };
        // The insert comes last, so a text enters `reported` only when it fails the test, and a
        // repeated line fails it once.
        if (line.level >= LogLevel::Error && std::ranges::none_of(_expected, matches) &&
            std::ranges::none_of(_allowed, matches) && reported.insert(line.text).second) {
            ADD_FAILURE() << "Unexpected error in the log: " << line.text;
        }
    }
    for (const std::string& text : _expected) {
        // `Has` locks the mutex, which is not recursive, so the destructor must not hold it here.
        EXPECT_TRUE(Has(text, LogLevel::Error) || Has(text, LogLevel::Exception)) << "Never logged: " << text;
    }
    if (testing::Test::HasFailure()) {
        // `last` must not ask for more lines than there are: with 12 logged, all 12 are shown.
        for (const Line& line : std::span(_lines).last(std::min(_lines.size(), LinesShown))) {
            fmt::print("  log: {}\n", line.text);
        }
    }
}

int LogWatcher::Count(std::string_view text, std::optional<LogLevel> level) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(
        _lines, [&](const Line& line) { return (!level || line.level == level) && Contains(line.text, text); }));
}

std::size_t LogWatcher::LongestLine() const {
    const std::scoped_lock lock(_mutex);
    std::size_t longest = 0;
    for (const Line& line : _lines) {
        longest = std::max(longest, line.text.size());
    }
    return longest;
}

} // namespace Kit
