#include "engine/audio/AudioClip.h"

#include <sndfile.h>

namespace Engine {
namespace {

constexpr std::int64_t LongestSeconds = 3600;

auto Open(const std::filesystem::path& file, SF_INFO& info) {
    return std::unique_ptr<SNDFILE, decltype(&sf_close)>(sf_open(file.c_str(), SFM_READ, &info), sf_close);
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    SF_INFO info{};
    if (!Open(_file, info)) {
        throw FormatError("{}: {}", _file.string(), sf_strerror(nullptr));
    }
    // A file that was cut short reports an endless length.
    if (info.channels > 2 || info.frames > LongestSeconds * info.samplerate) {
        throw FormatError("{}: not a whole sound of one or two channels", _file.string());
    }
    _frames = info.frames;
    _sampleRate = info.samplerate;
    _channels = info.channels;
}

std::vector<float> AudioClip::Decode() const {
    std::vector<float> samples(static_cast<std::size_t>(_frames * _channels));
    SF_INFO info{};
    if (const auto file = Open(_file, info)) {
        sf_read_float(file.get(), samples.data(), std::ssize(samples));
    }
    return samples;
}

} // namespace Engine
