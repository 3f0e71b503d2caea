#pragma once

#include "engine/audio/Mixer.h"

#include <map>

namespace Engine {

/// A clip sounding on the device. Destroying it cuts the sound off.
class Voice {
public:
    Voice(unsigned buffer, const Playback& playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const PlaybackSettings& settings);
    bool IsPlaying() const;
    float Position() const;

private:
    unsigned _source = 0;
};

/// The mixer's side of OpenAL. It must outlive its voices.
class SoundDevice {
public:
    /// Null for `Silent`, and where the output cannot be opened. Any thread may call it; it writes no log.
    static std::unique_ptr<SoundDevice> Open(AudioOutput output);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// A clip is decoded at its first play, and stays decoded for as long as it exists.
    std::unique_ptr<Voice> Play(const Playback& playback);
    void Advance(float seconds);
    std::vector<float> TakeMix();

private:
    struct Handles;

    SoundDevice(std::unique_ptr<Handles> handles, bool loopback);
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Render(float seconds);

    std::unique_ptr<Handles> _handles;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> _buffers;
    bool _loopback;
    double _framesOwed = 0;
    std::vector<float> _mix;
};

} // namespace Engine
