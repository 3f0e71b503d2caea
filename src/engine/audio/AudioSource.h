#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, in real time, when told to. Disabling it stops the sound.
class AudioSource final : public Component {
    ENGINE_TYPE(AudioSource, Component)

    const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }
    /// For the next `Play`.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }

    const PlaybackSettings& Settings() const { return _settings; }
    void SetVolume(float volume) { Set(&PlaybackSettings::Volume, volume); }
    void SetPitch(float pitch) { Set(&PlaybackSettings::Pitch, pitch); }
    void SetLoop(bool loop) { Set(&PlaybackSettings::Loop, loop); }
    /// A muted source keeps advancing.
    void SetMute(bool mute) { Set(&PlaybackSettings::Mute, mute); }

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playback && _playback->Playing; }
    /// Seconds into the clip.
    float Position() const { return IsPlaying() ? _playback->Position : 0; }

protected:
    void OnDisable() override { Stop(); }

private:
    template <class T>
    void Set(T PlaybackSettings::* setting, T value) {
        _settings.*setting = value;
        if (_playback) {
            _playback->Settings = _settings;
        }
    }

    std::shared_ptr<AudioClip> _clip;
    PlaybackSettings _settings;
    std::shared_ptr<Playback> _playback;
};

} // namespace Engine
