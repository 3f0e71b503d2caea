#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <deque>
#include <map>

namespace Engine {

/// A clip sounding on the device. Destroying it cuts the sound off.
class Voice {
public:
    /// `buffer` holds the whole clip; without one, the voice decodes the clip as it plays.
    Voice(unsigned buffer, const Playback& playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Also hands a streamed clip what the device is about to need of it.
    void Apply(const PlaybackSettings& settings);
    bool IsPlaying() const;
    float Position() const;
    /// What its own buffers hold.
    std::size_t HeldBytes() const;

private:
    struct Piece {
        unsigned buffer;
        std::int64_t from;
        std::int64_t frames;
    };

    void Refill();

    unsigned _source = 0;
    std::shared_ptr<const AudioClip> _clip;
    /// Only for a streamed clip.
    std::unique_ptr<AudioClip::Reader> _reader;
    std::deque<Piece> _queued;
    std::vector<unsigned> _spare;
    std::vector<std::int16_t> _samples;
    bool _loop = false;
    bool _ended = false;
};

/// The mixer's side of OpenAL. It must outlive its voices.
class SoundDevice {
public:
    /// Clips longer than this are decoded as they play, a little ahead, rather than held whole.
    static constexpr float LongestHeldSeconds = 8;

    /// Null for `Silent`, and where the output cannot be opened. Any thread may call it; it writes no log.
    static std::unique_ptr<SoundDevice> Open(AudioOutput output);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// A short clip is decoded at its first play, and stays decoded for as long as it exists.
    std::unique_ptr<Voice> Play(const Playback& playback);
    void Advance(float seconds);
    std::vector<float> TakeMix();
    /// What the clips held whole take up, voices aside.
    std::size_t HeldBytes() const;

private:
    struct Handles;
    struct Held {
        unsigned buffer = 0;
        std::size_t bytes = 0;
    };

    SoundDevice(std::unique_ptr<Handles> handles, bool loopback);
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Render(float seconds);

    std::unique_ptr<Handles> _handles;
    std::map<std::weak_ptr<const AudioClip>, Held, std::owner_less<>> _buffers;
    bool _loopback;
    double _framesOwed = 0;
    std::vector<float> _mix;
};

} // namespace Engine
