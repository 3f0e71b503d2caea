#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// A sound file, mono or stereo. Loading reads only its head; the mixer decodes it when it is first heard.
class AudioClip final : public Asset {
    ENGINE_TYPE(AudioClip, Asset)

    class Reader;

    /// Throws `FormatError` for a file that is no such sound.
    explicit AudioClip(std::filesystem::path file);

    /// Seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    std::int64_t Frames() const { return _frames; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    bool IsStereo() const { return _channels == 2; }

    /// Interleaved 16-bit samples; silence where the file can no longer be read.
    std::vector<std::int16_t> Decode() const;

private:
    std::filesystem::path _file;
    std::int64_t _frames = 0;
    int _sampleRate = 0;
    int _channels = 0;
};

/// Decodes a clip a piece at a time, for one that is too long to be held whole. Like `Decode`, it gives the clip's
/// length whatever becomes of the file, with silence where it can no longer be read.
class AudioClip::Reader {
public:
    Reader(const AudioClip& clip, std::int64_t frame);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    /// The frame that comes next, from 0 to the clip's length.
    std::int64_t Frame() const { return _frame; }
    void Seek(std::int64_t frame);
    /// Fills as many whole frames of `samples` as the clip has left, and gives their number.
    std::int64_t Read(std::span<std::int16_t> samples);

private:
    struct File;

    std::int64_t _frames;
    int _channels;
    std::unique_ptr<File> _file;
    std::int64_t _frame = 0;
};

} // namespace Engine
