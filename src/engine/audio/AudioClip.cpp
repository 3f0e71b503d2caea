#include "engine/audio/AudioClip.h"

#include "engine/core/PerRun.h"

#include <sndfile.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace Engine {
namespace {

constexpr std::int64_t LongestSeconds = 3600;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, SF_INFO& info) {
    return {sf_open(file.c_str(), SFM_READ, &info), sf_close};
}

/// What a sound file's head says, and the file as it was when it was read.
struct Head {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    SF_INFO info{};
};

/// The heads of the files read so far: each scene loads its clips again, and opening one sets up its whole decoder
/// just to learn its length. One small entry a file, however often it is loaded.
struct Heads {
    std::unordered_map<std::string, Head> byFile;
};

/// The file's size and time, or nothing when they cannot be read.
std::optional<Head> Stamp(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::directory_entry entry(file, error);
    Head head;
    head.size = error ? 0 : entry.file_size(error);
    head.written = error ? std::filesystem::file_time_type() : entry.last_write_time(error);
    return error ? std::nullopt : std::optional(head);
}

SF_INFO ReadHead(const std::filesystem::path& file) {
    const std::optional<Head> stamp = Stamp(file);
    auto& heads = PerRun<Heads>().byFile;
    if (const auto known = heads.find(file.string());
        stamp && known != heads.end() && known->second.size == stamp->size && known->second.written == stamp->written) {
        return known->second.info;
    }
    SF_INFO info{};
    if (!Open(file, info)) {
        throw FormatError("{}: {}", file.string(), sf_strerror(nullptr));
    }
    // A file that was cut short reports an endless length.
    if (info.channels > 2 || info.frames > LongestSeconds * info.samplerate) {
        throw FormatError("{}: not a whole sound of one or two channels", file.string());
    }
    if (stamp) {
        heads[file.string()] = {stamp->size, stamp->written, info};
    }
    return info;
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    const SF_INFO info = ReadHead(_file);
    _frames = info.frames;
    _sampleRate = info.samplerate;
    _channels = info.channels;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(_frames * _channels));
    Reader(*this, 0).Read(samples);
    return samples;
}

struct AudioClip::Reader::File {
    SoundFile handle{nullptr, sf_close};
};

AudioClip::Reader::Reader(const AudioClip& clip, std::int64_t frame)
    : _frames(clip._frames), _channels(clip._channels), _file(std::make_unique<File>()) {
    SF_INFO info{};
    _file->handle = Open(clip._file, info);
    if (info.channels != _channels) {
        _file->handle.reset();
    }
    Seek(frame);
}

AudioClip::Reader::~Reader() = default;

void AudioClip::Reader::Seek(std::int64_t frame) {
    _frame = std::clamp<std::int64_t>(frame, 0, _frames);
    if (_file->handle && sf_seek(_file->handle.get(), _frame, SEEK_SET) != _frame) {
        _file->handle.reset();
    }
}

std::int64_t AudioClip::Reader::Read(std::span<std::int16_t> samples) {
    const std::int64_t frames = std::min<std::int64_t>(std::ssize(samples) / _channels, _frames - _frame);
    std::int64_t read = 0;
    if (_file->handle && frames > 0) {
        read = std::max<sf_count_t>(sf_readf_short(_file->handle.get(), samples.data(), frames), 0);
    }
    std::fill(samples.begin() + read * _channels, samples.begin() + frames * _channels, std::int16_t{0});
    if (read < frames) {
        _file->handle.reset(); // What follows a failed read is no longer where the clip says.
    }
    _frame += frames;
    return frames;
}

} // namespace Engine
