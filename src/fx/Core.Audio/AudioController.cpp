/*
 * Plays music and sounds through two pools of audio sources. A play takes a source, which binds it
 * to the asset, and runs the fade-in; stopping fades out, silences the source and gives it back.
 * Music stays bound between `PlayMusic` and `StopMusic`, while the coroutine of a sound holds its
 * source from start to end. The work spans many frames, so a source can vanish during a wait and
 * is tested again afterwards.
 */
#include "fx/Core.Audio/AudioController.h"

#include "engine/scene/Entity.h"

namespace Core::Audio {
namespace {

/// A sound may start again once this part of its length, and this many frames, have passed.
constexpr float RestartFraction = 0.3f;
constexpr int RestartFrames = 2;

void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

} // namespace

void AudioController::Describe(Fields& field) {
    field("_musicAudioSource", _music.first);
    field("_soundAudioSource", _sound.first);
}

Task<> AudioController::PlayMusic(AssetPtr asset, float volume, CancellationToken token) {
    if (!asset || !asset->Clip()) {
        return {};
    }
    const auto* bound = _music.busy.Find(asset);
    const Ref<AudioSource> source = bound ? bound->front() : _music.Take(asset);
    return source && source->IsPlaying() ? Task<>() : Play(source, asset, volume, token);
}

Task<> AudioController::StopMusic(AssetPtr asset, float volume, CancellationToken token) {
    const auto* bound = _music.busy.Find(asset);
    if (!bound) {
        co_return;
    }
    // The next state's music is another asset, which would otherwise need a source of its own each time.
    const Ref<AudioSource> source = bound->front();
    // Runs as the coroutine ends, so the source stays bound to this asset during the fade-out and
    // no other track can take it.
    const Finally release([&] { _music.GiveBack(asset, source); });
    co_await Stop(source, asset, volume, token);
}

Task<> AudioController::PlaySound(AssetPtr asset, float volume, CancellationToken token) {
    if (!asset || !asset->Clip() || IsTooSoon(asset)) {
        co_return;
    }
    const Start start = _alive[asset] = {Time::Elapsed(), Time::FrameCount()};
    const Ref<AudioSource> source = _sound.Take(asset);
    const Finally release([&] {
        // A later play of the same asset overwrites the entry; the frame number keeps an older
        // play that ends first from erasing it.
        if (const auto latest = _alive.find(asset); latest != _alive.end() && latest->second.frame == start.frame) {
            _alive.erase(latest);
        }
        _sound.GiveBack(asset, source);
    });

    co_await Play(source, asset, volume, token);
    const float fadeOut = asset->FadeOut().HasFade() ? asset->FadeOut().Duration() : 0;
    // The fade-out starts early enough to finish with the clip: 3 s long, at position 0.2 after
    // the fade-in, with a fade-out of 0.5, leaves 2.3 s to wait.
    const double end = Time::UnscaledElapsed() + asset->Clip()->Length() - (source ? source->Position() : 0) - fadeOut;
    co_await While([&] {
        // A looping sound ignores `end` and lasts until it is cancelled or `StopSound` halts its
        // source, which ends this wait too.
        return source && source->IsPlaying() && (asset->Loop() || Time::UnscaledElapsed() < end) &&
               !token.IsCancelled();
    });
    co_await Stop(source, asset, volume, token);
}

void AudioController::StopSound(const AssetPtr& asset) {
    if (const auto* sources = _sound.busy.Find(asset)) {
        for (const Ref<AudioSource>& source : *sources) {
            if (source) {
                Silence(*source);
            }
        }
    }
}

void AudioController::OnCreate() {
    _music.idle = {_music.first};
    _sound.idle = {_sound.first};
    Owner().KeepAcrossScenes();
}

bool AudioController::IsTooSoon(const AssetPtr& asset) const {
    const auto last = _alive.find(asset);
    // Either limit refuses the restart: a clip of 2 s is refused for 0.6 s, and a very short one
    // still for two frames. An asset without an entry is never too soon.
    return last != _alive.end() && (Time::Elapsed() - last->second.time < RestartFraction * asset->Clip()->Length() ||
                                    Time::FrameCount() - last->second.frame < RestartFrames);
}

Task<> AudioController::Play(Ref<AudioSource> source, AssetPtr asset, float volume, CancellationToken token) {
    if (!source) {
        throw Cancelled("[Audio] AudioSource is null: up pool limit");
    }
    const RangeFloat& pitch = asset->Pitch();
    const FadeSettings& fade = asset->FadeIn();
    source->SetClip(asset->Clip());
    source->SetLoop(asset->Loop());
    // A range of 0 to 0 counts as unset and gives the normal pitch of 1.
    source->SetPitch(Approximately(pitch.From, 0) && Approximately(pitch.To, 0) ? 1 : pitch.Random());
    source->SetVolume((fade.HasFade() ? fade.Range().From : 1) * asset->Volume() * volume);
    source->Play();
    co_await Fade(source, asset->Volume() * volume, fade, token);
}

Task<> AudioController::Stop(Ref<AudioSource> source, AssetPtr asset, float volume, CancellationToken token) {
    co_await Fade(source, asset->Volume() * volume, asset->FadeOut(), token);
    if (source) {
        Silence(*source);
        source->SetLoop(false);
    }
}

Task<> AudioController::Fade(Ref<AudioSource> source, float volume, FadeSettings fade, CancellationToken token) {
    if (!source || !fade.HasFade()) {
        co_return;
    }
    // Starting from the present volume lets one routine serve both directions without a jump at
    // the start.
    const float from = source->Settings().Volume;
    const float to = fade.Range().To * volume;
    for (float time = 0; source && time < fade.Duration() && !token.IsCancelled();) {
        time += Time::Delta();
        source->SetVolume(Lerp(from, to, fade.ProgressAt(time)));
        co_await NextFrame();
    }
    // The loop can end early on a cancel, so the target is set once more here.
    if (source) {
        source->SetVolume(to);
    }
}

Ref<AudioSource> AudioController::Family::Take(const AssetPtr& asset) {
    Ref<AudioSource> source;
    if (!idle.empty()) {
        source = idle.front();
        idle.pop_front();
    }
    // Reached with an empty pool, but also when the idle source no longer exists.
    if (!source) {
        source = first->Owner().AddComponent<AudioSource>();
    }
    // `SetMute` reaches busy sources only, so one that was idle may carry an outdated setting.
    source->SetMute(mute);
    return busy[asset].emplace_back(source);
}

void AudioController::Family::GiveBack(const AssetPtr& asset, const Ref<AudioSource>& source) {
    // `source` must not refer to an element of this list, because it is used again after the
    // erase.
    std::erase(busy[asset], source);
    // `PlayMusic` and `StopMusic` call `front()` on whatever entry they find, so an empty list
    // must not stay in the map.
    if (busy[asset].empty()) {
        busy.erase(asset);
    }
    idle.push_back(source);
}

void AudioController::Family::SetMute(bool value) {
    mute = value;
    for (const auto& [asset, sources] : busy) {
        for (const Ref<AudioSource>& source : sources) {
            if (source) {
                source->SetMute(mute);
            }
        }
    }
}

} // namespace Core::Audio
