/*
 * Sends each line to the console, if printing is on, and then to the listeners, all under one
 * lock. A `LogListener` enters its callback's address in the shared list when made and removes it
 * when destroyed.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine {
namespace {

struct Output {
    Output() { console.set_pattern("%T.%e %^%L%$ %v"); }

    // Recursive because a listener may itself log, which enters `Log::Write` again on the same
    // thread.
    std::recursive_mutex mutex;
    // This sink does no locking of its own and relies on `mutex`.
    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stdout_color_sink_st>()};
    std::vector<const LogListener::Callback*> listeners;
    bool printing = true;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Exception: break;
    }
    return spdlog::level::critical;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.printing) {
        output.console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    }
    // Goes by index because a listener may register another while it runs, and a growing vector
    // would invalidate iterators. The newcomer hears the current line too.
    for (std::size_t i = 0; i < output.listeners.size(); ++i) {
        (*output.listeners[i])(level, message);
    }
}

void Log::Exception(const std::exception_ptr& exception) {
    Write(LogLevel::Exception, MessageOf(exception));
}

void Log::UnlessCancelled(const std::exception_ptr& exception) {
    if (exception && !IsCancellation(exception)) {
        Exception(exception);
    }
}

void Log::SetPrinting(bool printing) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().printing = printing;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    // Waits until any line that another thread is delivering is done, so the callback is not
    // destroyed while it runs there.
    const std::scoped_lock lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, &_callback);
}

} // namespace Engine
