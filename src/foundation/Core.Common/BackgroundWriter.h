#pragma once

#include "engine/core/Object.h"
#include "engine/platform/FileSystem.h"
#include "engine/tasks/Task.h"

#include <future>

namespace Core {

/// Writes one of the game's files on a thread of its own, through `Persistence::Save`, one write at a time and in the
/// order asked, so that the last text asked for is the one that stays: one that waits its turn while a later one is
/// written is never written.
class BackgroundWriter final : public Engine::Object {
public:
    explicit BackgroundWriter(Engine::Path path) : _path(std::move(path)) {}
    ~BackgroundWriter() override { Join(); }

    /// Ends once `text` is on the disk, or has failed to be, and gives which. Until then the main thread goes on, and
    /// the write waits for the one before it.
    Engine::Task<bool> Write(std::string text);
    /// The same, holding the calling thread until it has ended: for when no later frame may come.
    bool WriteNow(std::string_view text);
    /// Holds the calling thread until the write under way has ended.
    void Join();

    /// For a caller that keeps its own turns: starts writing `text` at once on a thread, once the write under way has
    /// ended, and gives the write's number. Texts asked for before it that wait their turn are then never written.
    std::int64_t Begin(std::string text);
    /// Ends once the write of that number has ended, and gives whether it reached the disk.
    Engine::Task<bool> Written(std::int64_t write);
    /// Whether the write of that number has ended and reached the disk.
    bool HasWritten(std::int64_t write) const { return _written >= write; }
    /// Also takes in the result of a write that has ended.
    bool IsWriting();

private:
    void Start(std::string text);
    /// On the calling thread, as the text's turn has come.
    bool WriteHere(std::string_view text);

    Engine::Path _path;
    std::future<bool> _writer;
    /// The texts asked for, counted from 1, and the last of them that has been begun.
    std::int64_t _asked = 0;
    std::int64_t _started = 0;
    /// The writes begun, the last of them that has ended, and the last that succeeded, counted from 1.
    std::int64_t _begun = 0;
    std::int64_t _ended = 0;
    std::int64_t _written = 0;
};

} // namespace Core
