#pragma once

#include <future>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class SoundDevice;

enum class AudioOutput {
    Speakers, ///< Falls back to `Silent` when the computer has no sound card.
    Loopback, ///< Mixed into memory, for `Mixer::TakeMix`.
    Silent,
};

struct PlaybackSettings {
    float Volume = 1; ///< 0 to 1
    float Pitch = 1;  ///< A factor on the speed; above 0.
    bool Loop = false;
    bool Mute = false;
};

/// One run of a clip. Its holder may change `Settings`, and clears `Playing` to stop it.
struct Playback {
    std::shared_ptr<const AudioClip> Clip;
    PlaybackSettings Settings;
    float Position = 0; ///< Seconds into the clip.
    bool Playing = true;
};

/// Maps any number of playbacks onto the device's few voices. A playback without a voice (muted, one too many, or
/// with no device at all) advances unheard, and takes the next free voice at the place it has reached.
class Mixer {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int VoiceCount = 32;

    /// The run's mixer, which the frame loop advances in real time. It is silent until `Open` says otherwise.
    static Mixer& Current();
    /// Whatever is playing stops. The speakers open on a thread of their own, since that takes a good part of the
    /// start on some computers; until they are open, playbacks advance unheard.
    static void Open(AudioOutput output);

    explicit Mixer(AudioOutput output);
    ~Mixer();

    std::shared_ptr<Playback> Start(std::shared_ptr<const AudioClip> clip, const PlaybackSettings& settings);

    /// Applies what has changed in the playbacks, and lets `seconds` of real time pass.
    void Advance(float seconds);

    /// Holds every playback where it is, as while the game is in the background.
    void SetPaused(bool paused);

    /// What the loopback output has mixed since the last call: left and right samples in turn, -1 to 1.
    std::vector<float> TakeMix();

    /// The memory that the device's samples take up.
    std::size_t HeldBytes() const;

private:
    struct Channel;

    void Apply(Channel& channel);
    static void Follow(Channel& channel, float seconds);

    /// Takes in the speakers once they are open.
    void AwaitDevice();

    std::unique_ptr<SoundDevice> _device;
    std::future<std::unique_ptr<SoundDevice>> _opening;
    std::vector<Channel> _channels;
    bool _paused = false;
};

} // namespace Engine
