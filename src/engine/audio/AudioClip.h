#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <vector>

namespace Engine {

/// A sound file, mono or stereo. Loading reads only its head; the mixer decodes it when it is first heard.
class AudioClip final : public Asset {
    ENGINE_TYPE(AudioClip, Asset)

    /// Throws `FormatError` for a file that is no such sound.
    explicit AudioClip(std::filesystem::path file);

    /// Seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    int SampleRate() const { return _sampleRate; }
    bool IsStereo() const { return _channels == 2; }

    /// Interleaved samples; silence where the file can no longer be read.
    std::vector<float> Decode() const;

private:
    std::filesystem::path _file;
    std::int64_t _frames = 0;
    int _sampleRate = 0;
    int _channels = 0;
};

} // namespace Engine
