#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <sndfile.h>

namespace AssetBuild {
namespace {

constexpr float Ceiling = 0.8F;     // leaves room for the encoder's overshoot
constexpr float Inaudible = 0.004F; // of the peak
// A short sound that stops at full strength clicks on a phone's speaker: its end dies away over this long, or over the
// last half of a sound that is shorter than twice this.
constexpr size_t FadeFrames = Wave::Rate / 40;
// The encoder smears a little of each stretch of sound over its neighbours, so that a file that ends right where its
// fade does may still end on that smear, loud enough to click: a little silence after the fade lets it die away too.
constexpr size_t SilenceFrames = Wave::Rate / 50;
constexpr size_t LoudnessFrames = Wave::Rate / 10;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const Path& file, int mode, SF_INFO& info) {
    SoundFile opened(sf_open(file.c_str(), mode, &info), sf_close);
    if (!opened) {
        throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    }
    return opened;
}

} // namespace

Wave Wave::Read(const Path& file) {
    SF_INFO info{};
    const SoundFile input = Open(file, SFM_READ, info);
    Wave wave{static_cast<size_t>(info.channels), std::vector<float>(static_cast<size_t>(info.frames * info.channels))};
    sf_readf_float(input.get(), wave.Samples.data(), info.frames);
    return wave;
}

void Wave::WriteOgg(const Path& file) const {
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = static_cast<int>(Channels);
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const SoundFile output = Open(file, SFM_WRITE, info);
    // The encoder keeps each write on the stack, so it gets a second at a time.
    const size_t chunk = Rate * Channels;
    for (size_t start = 0; start < Samples.size(); start += chunk) {
        const auto count = static_cast<sf_count_t>(std::min(chunk, Samples.size() - start));
        if (sf_write_float(output.get(), &Samples[start], count) != count) {
            throw std::runtime_error(file.string() + ": " + sf_strerror(output.get()));
        }
    }
}

void Wave::Mix(const Wave& other) {
    Samples.resize(std::max(Samples.size(), other.Samples.size()));
    std::ranges::transform(other.Samples, Samples, Samples.begin(), std::plus());
}

void Wave::FoldIntoLoop(double seconds) {
    std::vector<float> loop(static_cast<size_t>(std::ceil(seconds * Rate)) * Channels);
    for (size_t i = 0; i < Samples.size(); ++i) {
        loop[i % loop.size()] += Samples[i];
    }
    Samples = std::move(loop);
}

void Wave::TrimTail() {
    const float floor = Peak() * Inaudible;
    const auto last = std::find_if(Samples.rbegin(), Samples.rend(), [floor](float s) { return std::abs(s) > floor; });
    Samples.resize((static_cast<size_t>(Samples.rend() - last) / Channels + 1) * Channels);
    const size_t frames = Samples.size() / Channels;
    const size_t fade = std::min(FadeFrames, frames / 2);
    // Cubed, the gain falls fast at first and then ever more gently, as a sound that rings out does.
    for (size_t frame = frames - fade; frame < frames; ++frame) {
        const float left = static_cast<float>(frames - frame) / static_cast<float>(fade + 1);
        for (size_t channel = 0; channel < Channels; ++channel) {
            Samples[frame * Channels + channel] *= left * left * left;
        }
    }
    Samples.resize(Samples.size() + SilenceFrames * Channels);
}

void Wave::Level(double decibels) {
    const size_t window = LoudnessFrames * Channels;
    double loudest = 0;
    for (size_t start = 0; start < Samples.size(); start += window / 2) {
        const float* first = Samples.data() + start;
        const float* last = Samples.data() + std::min(start + window, Samples.size());
        loudest = std::max(loudest, std::inner_product(first, last, first, 0.0) / static_cast<double>(window));
    }
    const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest)), Ceiling / Peak());
    for (float& sample : Samples) {
        sample *= gain;
    }
}

float Wave::Peak() const {
    return std::accumulate(Samples.begin(), Samples.end(), 0.0F,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

} // namespace AssetBuild
