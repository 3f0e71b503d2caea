/*
 * Starts and stops a source's sound through a handle shared with the mixer, which drops it once
 * `Playing` is false.
 */
#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (_clip && IsActiveAndEnabled()) {
        _playback = Mixer::Current().Start(_clip, _settings);
    }
}

void AudioSource::Stop() {
    if (const auto playback = std::exchange(_playback, nullptr)) {
        playback->Playing = false;
    }
}

} // namespace Engine
