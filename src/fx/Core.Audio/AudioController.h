#pragma once

#include "engine/audio/AudioSource.h"
#include "interfaces/Core.Interface.Audio/AudioAsset.h"

namespace Core::Audio {

/// Owns the audio sources, across scenes. A track keeps one source for good; each play of a sound borrows one.
/// `volume` is a factor on the asset's own. A cancelled fade jumps to its end.
class AudioController final : public Component {
    ENGINE_TYPE(AudioController, Component)

    using AssetPtr = std::shared_ptr<AudioAsset>;

    void Describe(Fields& field) override;

    /// Ends with the fade-in. A track that is playing is left alone.
    Task<> PlayMusic(AssetPtr asset, float volume, CancellationToken token = {});
    /// Ends with the fade-out, when the track's source is free for any other.
    Task<> StopMusic(AssetPtr asset, float volume, CancellationToken token = {});
    void SetMusicMute(bool mute) { _music.SetMute(mute); }

    /// Ends with the sound. One that has only just been started is not started again.
    Task<> PlaySound(AssetPtr asset, float volume, CancellationToken token = {});
    void StopSound(const AssetPtr& asset);
    void SetSoundMute(bool mute) { _sound.SetMute(mute); }

protected:
    void OnCreate() override;

private:
    /// The sources of music, or those of sounds.
    struct Family {
        Ref<AudioSource> first;
        std::deque<Ref<AudioSource>> idle;
        OrderedMap<Ref<AudioAsset>, std::vector<Ref<AudioSource>>> busy;
        bool mute = false;

        Ref<AudioSource> Take(const AssetPtr& asset);
        void GiveBack(const AssetPtr& asset, const Ref<AudioSource>& source);
        void SetMute(bool value);
    };

    struct Start {
        double time;
        std::int64_t frame;
    };

    bool IsTooSoon(const AssetPtr& asset) const;
    Task<> Play(Ref<AudioSource> source, AssetPtr asset, float volume, CancellationToken token);
    Task<> Stop(Ref<AudioSource> source, AssetPtr asset, float volume, CancellationToken token);
    Task<> Fade(Ref<AudioSource> source, float volume, FadeSettings fade, CancellationToken token);

    Family _music;
    Family _sound;
    /// The latest start of each sound that is still playing.
    std::unordered_map<Ref<AudioAsset>, Start> _alive;
};

} // namespace Core::Audio
