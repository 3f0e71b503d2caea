/*
 * Keeps a list of channels, each a playback shared with its holder and the voice it may have, and
 * steps them at the end of each frame. `Advance` takes in a device that has finished opening,
 * drops stopped channels, hands settings and free voices out, lets the device run, and last writes
 * place and state back into the playbacks. A playback that either side has stopped is thus erased,
 * with its voice, by the next `Advance`.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/tasks/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct RunMixer {
    RunMixer() {
        FrameLoop::On(Phase::EndOfFrame).Connect([] { Mixer::Current().Advance(Time::UnscaledDelta()); });
        Application::Current().Paused.Connect([] { Mixer::Current().SetPaused(true); });
        Application::Current().Resumed.Connect([] { Mixer::Current().SetPaused(false); });
    }

    std::optional<Mixer> mixer{AudioOutput::Silent};
};

} // namespace

struct Mixer::Channel {
    std::shared_ptr<Playback> playback;
    std::unique_ptr<Voice> voice;
};

Mixer& Mixer::Current() {
    return *PerRun<RunMixer>().mixer;
}

void Mixer::Open(AudioOutput output) {
    // The old mixer is destroyed, voices and device included, before the new one is built in its
    // place.
    PerRun<RunMixer>().mixer.emplace(output);
}

Mixer::Mixer(AudioOutput output) {
    if (output == AudioOutput::Speakers) {
        _opening = std::async(std::launch::async, SoundDevice::Open, output);
    } else if (output != AudioOutput::Silent) {
        _device = SoundDevice::Open(output);
        if (!_device) {
            Log::Info("[Audio] No sound device; running silent");
        }
    }
}

// Holders may keep a playback longer than the mixer lives, so each is marked as ended. The members
// then go in reverse order of declaration, which destroys the voices before the device they need.
Mixer::~Mixer() {
    for (const Channel& channel : _channels) {
        channel.playback->Playing = false;
    }
    if (_opening.valid()) {
        _opening.wait();
    }
}

std::shared_ptr<Playback> Mixer::Start(std::shared_ptr<const AudioClip> clip, const PlaybackSettings& settings) {
    auto playback = std::make_shared<Playback>(Playback{.Clip = std::move(clip), .Settings = settings});
    _channels.push_back({.playback = playback, .voice = nullptr});
    return playback;
}

void Mixer::Advance(float seconds) {
    AwaitDevice();
    // Comes before the pause check, so that a sound stopped during a pause is let go as well.
    std::erase_if(_channels, [](const Channel& channel) { return !channel.playback->Playing; });
    if (_paused) {
        return;
    }
    if (_device) {
        for (Channel& channel : _channels) {
            Apply(channel);
        }
        _device->Advance(seconds);
    }
    for (Channel& channel : _channels) {
        Follow(channel, seconds);
    }
}

void Mixer::SetPaused(bool paused) {
    _paused = paused;
    if (!paused) {
        return;
    }
    for (Channel& channel : _channels) {
        // Each playback keeps its `Position`, from which `Apply` gives it a new voice after the
        // pause.
        channel.voice.reset();
    }
}

std::vector<float> Mixer::TakeMix() {
    return _device ? _device->TakeMix() : std::vector<float>{};
}

std::size_t Mixer::HeldBytes() const {
    std::size_t bytes = _device ? _device->HeldBytes() : 0;
    for (const Channel& channel : _channels) {
        bytes += channel.voice ? channel.voice->HeldBytes() : 0;
    }
    return bytes;
}

void Mixer::AwaitDevice() {
    // A wait of zero only asks, so a frame is not held up. `get` below leaves the future invalid,
    // so a device is taken in once.
    if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    _device = _opening.get();
    if (!_device) {
        Log::Info("[Audio] No sound device; running silent");
    }
}

void Mixer::Apply(Channel& channel) {
    const Playback& playback = *channel.playback;
    const auto hasVoice = [](const Channel& other) { return other.voice != nullptr; };
    if (channel.voice) {
        channel.voice->Apply(playback.Settings);
    } else if (!playback.Settings.Mute && std::ranges::count_if(_channels, hasVoice) < VoiceCount) {
        channel.voice = _device->Play(playback);
    }
}

void Mixer::Follow(Channel& channel, float seconds) {
    Playback& playback = *channel.playback;
    if (channel.voice) {
        playback.Playing = channel.voice->IsPlaying();
        playback.Position = channel.voice->Position();
        return;
    }
    const float length = playback.Clip->Length();
    playback.Position += seconds * playback.Settings.Pitch;
    if (playback.Position < length) {
        return;
    }
    playback.Playing = playback.Settings.Loop && length > 0;
    // A looping 3 s clip at 2.9 s, given 0.2 s at pitch 1.5, reaches 3.2 and goes on from 0.2. An
    // empty clip ends even when looping, which also keeps `fmod` from a length of 0.
    playback.Position = playback.Playing ? std::fmod(playback.Position, length) : 0;
}

} // namespace Engine
