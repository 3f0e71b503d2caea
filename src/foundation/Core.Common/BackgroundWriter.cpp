#include "foundation/Core.Common/BackgroundWriter.h"

#include "engine/tasks/Waits.h"
#include "foundation/Core.Common/Persistence.h"

using namespace Engine;

namespace Core {

Task<bool> BackgroundWriter::Write(std::string text) {
    const std::int64_t asked = ++_asked;
    while (IsWriting()) {
        co_await NextFrame();
    }
    // A text asked for later has gone to the disk meanwhile, as one that `WriteNow` writes at once: this one, older,
    // would take its place.
    if (_started > asked) {
        co_return co_await Written(_begun);
    }
    _started = asked;
    Start(std::move(text));
    co_return co_await Written(_begun);
}

std::int64_t BackgroundWriter::Begin(std::string text) {
    Join();
    _started = ++_asked;
    Start(std::move(text));
    return _begun;
}

Task<bool> BackgroundWriter::Written(std::int64_t write) {
    while (_ended < write && IsWriting()) {
        co_await NextFrame();
    }
    co_return _written >= write;
}

bool BackgroundWriter::WriteNow(std::string_view text) {
    _started = ++_asked;
    return WriteHere(text);
}

bool BackgroundWriter::WriteHere(std::string_view text) {
    Join();
    const std::int64_t mine = ++_begun;
    const bool written = Persistence::Save(_path, text);
    _ended = mine;
    if (written) {
        _written = mine;
    }
    return written;
}

void BackgroundWriter::Join() {
    if (_writer.valid()) {
        const bool written = _writer.get();
        _ended = _begun;
        if (written) {
            _written = _begun;
        }
    }
}

bool BackgroundWriter::IsWriting() {
    if (_writer.valid() && _writer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Join();
    }
    return _writer.valid();
}

void BackgroundWriter::Start(std::string text) {
    // Shared, not copied: a profile with many finds is a large text, and the frame that saves it pays for each copy.
    const auto shared = std::make_shared<const std::string>(std::move(text));
    try {
        _writer = std::async(std::launch::async, [path = _path, shared] { return Persistence::Save(path, *shared); });
        ++_begun;
    } catch (const std::system_error& error) {
        Log::Error("[Persistent] Can't create thread to save {}: {}", _path.string(), error.what());
        WriteHere(*shared);
    }
}

} // namespace Core
