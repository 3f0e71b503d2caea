#pragma once

#include "engine/core/Errors.h"

#include <functional>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log. Any thread may write to it. A message is a format pattern only when arguments follow it.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Write(LogLevel level, std::string_view pattern, const Args&... args) {
    Write(level, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Info, pattern, args...);
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Warning, pattern, args...);
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Error, pattern, args...);
}

/// By default, the exception that is being handled.
void Exception(const std::exception_ptr& exception = std::current_exception());
void UnlessCancelled(const std::exception_ptr& exception = std::current_exception());

/// Whether lines also go to standard output, as they do at first.
void SetPrinting(bool printing);

} // namespace Log

/// Hears every line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback _callback;
};

/// Calls `action`, and logs what it throws instead of passing it on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::UnlessCancelled();
    }
}

} // namespace Engine
