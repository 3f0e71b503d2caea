#pragma once

#include "foundation/Core.Common/Common.h"

#include <deque>
#include <mutex>

namespace Core::Admin {

/// The latest lines of the log, from any thread.
class DebugLog final : public Object {
public:
    static constexpr std::size_t Capacity = 5000;

    struct Line {
        LogLevel Level;
        std::string Text;
    };

    /// A message of several lines is kept as several.
    void Add(LogLevel level, std::string_view message);
    void Clear();

    std::vector<Line> Lines(const std::function<bool(LogLevel)>& wanted) const;
    std::string WholeText() const;

private:
    mutable std::mutex _mutex;
    std::deque<Line> _lines;
    /// Last, so that it stops listening first.
    LogListener _listener{[this](LogLevel level, std::string_view message) { Add(level, message); }};
};

} // namespace Core::Admin
