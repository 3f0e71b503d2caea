/*
 * Plays clips through OpenAL, to the speakers or into memory. A clip of up to `LongestHeldSeconds`
 * is decoded once into a buffer that all its voices share; a longer one is streamed, each voice
 * passing its own small buffers through a queue. The queue is refilled only from `Voice::Apply`,
 * so that must be called regularly while a streamed clip sounds. Loopback output likewise moves
 * only when `SoundDevice::Advance` renders it.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A streamed clip keeps about a second and a half queued, which a slow frame or two does not use up, in pieces small
/// enough that decoding one costs a frame little.
constexpr std::int64_t PieceFrames = 4096;
// 16 pieces of 4096 frames are 65536 frames, or 1.49 s at 44100 Hz. A higher sample rate or pitch
// uses them up sooner.
constexpr int PieceCount = 16;

ALenum FormatOf(const AudioClip& clip) {
    return clip.IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

} // namespace

Voice::Voice(unsigned buffer, const Playback& playback) : _clip(playback.Clip) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The place that a voice reports at the end of its clip may round to the end or just past it. A looping clip goes
    // round from there; any other has nothing left to play, and must not start again.
    std::int64_t frame = static_cast<std::int64_t>(double(playback.Position) * _clip->SampleRate());
    // In a clip of 44100 frames, frame 44100 becomes 0 when looping and stays 44100 otherwise. The
    // lower bound of 1 avoids a division by zero for an empty clip.
    frame =
        playback.Settings.Loop ? frame % std::max<std::int64_t>(_clip->Frames(), 1) : std::min(frame, _clip->Frames());
    if (buffer != 0) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        if (frame == _clip->Frames()) {
            // Left stopped: a held clip cannot be placed at its end, and would sound from its start.
            Apply(playback.Settings);
            // As the source was never started, `IsPlaying` gives false and the mixer ends the
            // playback when it next follows this voice.
            return;
        }
        alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    } else {
        _reader = std::make_unique<AudioClip::Reader>(*_clip, frame);
        _spare.resize(PieceCount);
        alGenBuffers(PieceCount, _spare.data());
        _samples.resize(static_cast<std::size_t>(PieceFrames * _clip->Channels()));
    }
    // Must come before the start: for a streamed clip this queues the first pieces, and a source
    // with an empty queue would stop at once. `Refill` does not start a new source itself, since
    // its state is initial, not stopped.
    Apply(playback.Settings);
    alSourcePlay(_source);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one. A held clip's buffer is not among those deleted here; it belongs to the device.
    alDeleteSources(1, &_source);
    for (const Piece& piece : _queued) {
        _spare.push_back(piece.buffer);
    }
    if (!_spare.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(_spare.size()), _spare.data());
    }
}

void Voice::Apply(const PlaybackSettings& settings) {
    alSourcef(_source, AL_GAIN, settings.Mute ? 0 : std::clamp(settings.Volume, 0.f, 1.f));
    alSourcef(_source, AL_PITCH, settings.Pitch);
    // OpenAL's own looping would repeat just the pieces in the queue, so a streamed clip loops by
    // seeking its reader in `Refill`.
    if (_reader) {
        _loop = settings.Loop;
        Refill();
    } else {
        alSourcei(_source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
    }
}

// Takes back the buffers that have been played, fills every spare one with the next piece, and
// restarts a source that ran dry. `_queued` mirrors OpenAL's queue in the same order, so its front
// is the buffer just unqueued.
void Voice::Refill() {
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !_queued.empty(); --processed) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _spare.push_back(buffer);
        _queued.pop_front();
    }
    while (!_spare.empty() && !_ended) {
        if (_reader->Frame() == _clip->Frames()) {
            if (!_loop || _clip->Frames() == 0) {
                _ended = true;
                break;
            }
            // The start of the clip is queued right behind its end, so the loop has no gap.
            _reader->Seek(0);
        }
        const std::int64_t from = _reader->Frame();
        const std::int64_t frames = _reader->Read(_samples);
        const unsigned buffer = _spare.back();
        _spare.pop_back();
        // Only the frames read are uploaded, as the last piece may be short: a clip of 400000
        // frames gives 97 full pieces and one of 2688.
        alBufferData(buffer, FormatOf(*_clip), _samples.data(),
                     static_cast<ALsizei>(frames * _clip->Channels() * sizeof(std::int16_t)), _clip->SampleRate());
        alSourceQueueBuffers(_source, 1, &buffer);
        _queued.push_back({buffer, from, frames});
    }
    // A source that ran dry while the game was held up goes on from where it stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && !_ended && !_queued.empty()) {
        alSourcePlay(_source);
    }
}

bool Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // A streamed voice that has run dry still counts as playing while there is more to decode;
    // otherwise one long frame would make the mixer end the playback.
    return state == AL_PLAYING || (_reader && !_ended);
}

float Voice::Position() const {
    if (!_reader) {
        float seconds = 0;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    ALint state = AL_STOPPED;
    ALint offset = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
    std::int64_t frame = _reader->Frame();
    if (state == AL_PLAYING) {
        // The offset counts from the start of the whole queue, so full pieces are taken off until
        // it falls inside one. With pieces from frames 8192 and 12288, offset 5000 leaves 904 in
        // the second, which is frame 13192. If the source is not playing, the reader's next frame
        // stands.
        for (const Piece& piece : _queued) {
            if (offset < piece.frames) {
                frame = piece.from + offset;
                break;
            }
            offset -= static_cast<ALint>(piece.frames);
        }
    }
    if (frame >= _clip->Frames() && _loop) {
        frame = 0;
    }
    return static_cast<float>(double(frame) / _clip->SampleRate());
}

std::size_t Voice::HeldBytes() const {
    // Counts each buffer as a full piece: 16 stereo pieces come to 262144 bytes. A held clip's
    // buffer is counted by the device instead.
    return _reader ? (_queued.size() + _spare.size()) * _samples.size() * sizeof(std::int16_t) : 0;
}

struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    // Declared after the device so that it is destroyed before it; OpenAL does not close a device
    // that still has a context.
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
    // The current context belongs to the whole process, so one set on the opening thread also
    // serves the thread that plays.
    alcMakeContextCurrent(handles->context.get());
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles), loopback));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles, bool loopback)
    : _handles(std::move(handles)), _loopback(loopback) {}

SoundDevice::~SoundDevice() {
    for (const auto& [clip, held] : _buffers) {
        alDeleteBuffers(1, &held.buffer);
    }
    // Buffers need the current context to be deleted, and a context must not be current when it is
    // destroyed, which happens after this body.
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<Voice> SoundDevice::Play(const Playback& playback) {
    const bool held = playback.Clip->Length() <= LongestHeldSeconds;
    return std::make_unique<Voice>(held ? BufferOf(playback.Clip) : 0, playback);
}

void SoundDevice::Advance(float seconds) {
    // A voice shares ownership of its clip, so an expired entry has no voice left that could still
    // use the buffer.
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.first.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
    if (_loopback) {
        Render(seconds);
    }
}

std::vector<float> SoundDevice::TakeMix() {
    return std::exchange(_mix, {});
}

std::size_t SoundDevice::HeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [clip, held] : _buffers) {
        bytes += held.bytes;
    }
    return bytes;
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Entries are compared by owner, not by address, so an expired clip keeps its place in the map
    // and a new clip at the same address is not taken for it.
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    Held& held = entry->second;
    if (isNew) {
        const std::vector<std::int16_t> samples = clip->Decode();
        held.bytes = samples.size() * sizeof(std::int16_t);
        alGenBuffers(1, &held.buffer);
        alBufferData(held.buffer, FormatOf(*clip), samples.data(), static_cast<ALsizei>(held.bytes),
                     clip->SampleRate());
    }
    return held.buffer;
}

void SoundDevice::Render(float seconds) {
    // Carries the part of a frame that cannot be rendered yet. Steps of 1/144 s owe 306.25 frames
    // each, so 306 are rendered and about every fourth step gives 307; without the carry the mix
    // would fall behind real time.
    _framesOwed += static_cast<double>(seconds) * Mixer::SampleRate;
    const auto frames = static_cast<ALCsizei>(_framesOwed);
    if (frames <= 0) {
        return;
    }
    _framesOwed -= frames;
    const size_t start = _mix.size();
    // Two floats for each frame, left and right. The address is taken after the resize, which may
    // move the samples.
    _mix.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_handles->device.get(), &_mix[start], frames);
}

} // namespace Engine
