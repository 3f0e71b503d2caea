/*
 * Keeps a bounded queue of log lines behind one mutex, which each method holds from start to end.
 * Readers get copies.
 */
#include "services/Core.Admin/DebugLog.h"

namespace Core::Admin {

void DebugLog::Add(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(_mutex);
    for (std::string& text : Split(message, '\n')) {
        _lines.push_back({level, std::move(text)});
        if (_lines.size() > Capacity) {
            _lines.pop_front();
        }
    }
}

void DebugLog::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

std::vector<DebugLog::Line> DebugLog::Lines(const std::function<bool(LogLevel)>& wanted) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Line> lines;
    // `wanted` runs under the lock and must not call back into this log.
    std::ranges::copy_if(_lines, std::back_inserter(lines), wanted, &Line::Level);
    return lines;
}

std::string DebugLog::WholeText() const {
    const std::scoped_lock lock(_mutex);
    std::string text;
    for (const Line& line : _lines) {
        text += line.Text + '\n';
    }
    return text;
}

} // namespace Core::Admin
