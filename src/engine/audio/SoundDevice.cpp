#include "engine/audio/SoundDevice.h"

#include "engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

namespace Engine {

Voice::Voice(unsigned buffer, const Playback& playback) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_source, AL_SEC_OFFSET, playback.Position);
    Apply(playback.Settings);
    alSourcePlay(_source);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

void Voice::Apply(const PlaybackSettings& settings) {
    alSourcef(_source, AL_GAIN, settings.Mute ? 0 : std::clamp(settings.Volume, 0.f, 1.f));
    alSourcef(_source, AL_PITCH, settings.Pitch);
    alSourcei(_source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
}

bool Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float Voice::Position() const {
    float seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) {
        return nullptr;
    }
    constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         Mixer::SampleRate,
                                         0};
    constexpr ALCint SpeakerFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    const bool loopback = output == AudioOutput::Loopback;

    auto handles = std::make_unique<Handles>();
    handles->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (handles->device) {
        handles->context.reset(alcCreateContext(handles->device.get(), loopback ? LoopbackFormat : SpeakerFormat));
    }
    if (!handles->context) {
        return nullptr;
    }
    alcMakeContextCurrent(handles->context.get());
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles), loopback));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles, bool loopback)
    : _handles(std::move(handles)), _loopback(loopback) {}

SoundDevice::~SoundDevice() {
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<Voice> SoundDevice::Play(const Playback& playback) {
    return std::make_unique<Voice>(BufferOf(playback.Clip), playback);
}

void SoundDevice::Advance(float seconds) {
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.first.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second);
        return true;
    });
    if (_loopback) {
        Render(seconds);
    }
}

std::vector<float> SoundDevice::TakeMix() {
    return std::exchange(_mix, {});
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
    if (isNew) {
        const std::vector<float> samples = clip->Decode();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->IsStereo() ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), clip->SampleRate());
    }
    return entry->second;
}

void SoundDevice::Render(float seconds) {
    _framesOwed += static_cast<double>(seconds) * Mixer::SampleRate;
    const auto frames = static_cast<ALCsizei>(_framesOwed);
    if (frames <= 0) {
        return;
    }
    _framesOwed -= frames;
    const size_t start = _mix.size();
    _mix.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_handles->device.get(), &_mix[start], frames);
}

} // namespace Engine
