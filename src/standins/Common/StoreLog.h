#pragma once

#include "engine/platform/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace StandIns {

/// What a look at the database's write-ahead log ("<file>-wal") and at its index ("<file>-shm") finds, before the
/// database opens them. On its own, the database takes the longest run of sound frames at the head of the log, drops
/// the rest and rebuilds the index, so damage to the log would lose the latest writes without a word. The index names
/// the last frame that a write committed, with its checksum: a log that holds it whole is sound, whatever follows it,
/// since a kill in the middle of a write leaves frames that were never committed, and so does a log that began again
/// from its start over an older round of frames.
struct LogReport {
    /// Why the log cannot be used, if it cannot: it lacks writes that were committed to it, or is no log at all.
    std::optional<std::string> LogDamage;
    /// Why the index cannot be used, if it cannot. The log is then judged on its own.
    std::optional<std::string> IndexDamage;
    /// How many frames at the head of the log are sound and hold committed writes: those that the database would take
    /// from it.
    std::uint32_t CommittedFrames = 0;
    /// When the log cannot be used, its head up to the end of those frames, so that the writes that they hold are kept.
    std::string SoundHead;
};

LogReport CheckLog(const Engine::Path& database);

} // namespace StandIns
