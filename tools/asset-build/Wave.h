#pragma once

#include "SourceError.h"

#include <vector>

namespace AssetBuild {

/// Interleaved samples, with full scale at 1.
struct Wave {
    static constexpr int Rate = 44100;

    static Wave Read(const Path& file);
    void WriteOgg(const Path& file) const;

    /// Plays `other` at the same time. It must have as many channels.
    void Mix(const Wave& other);
    /// Cuts to `seconds` and lays what rings on after that over the start, so that the loop has no seam.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end, and fades what is left of it to nothing, so that no sound stops with a click.
    void TrimTail();
    /// Brings the loudest tenth of a second to `decibels` (RMS, below full scale), or as near as the peaks allow.
    void Level(double decibels);

    float Peak() const;

    size_t Channels = 1;
    std::vector<float> Samples;
};

} // namespace AssetBuild
