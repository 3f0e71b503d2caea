/*
 * Decides which audio is loaded, played and muted, and leaves the sources to the controller.
 * Configurations are kept by key and flagged active or inactive; assets are cached by GUID.
 * `LoadAssets` drops inactive configurations and the assets that only they list, then loads what
 * the others need. `StopMusic` without arguments works from those same inactive configurations and
 * cached assets, so it has to run before `LoadAssets`. Playing a single reference loads it first
 * if necessary.
 */
#include "fx/Core.Audio/AudioManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Device.h"
#include "fx/Core.Audio/AudioProfile.h"

namespace Core::Audio {
namespace {

// The controller multiplies this with the asset's own volume, so 1 leaves that unchanged.
constexpr float Volume = 1;
constexpr std::string_view ControllerTemplate = "templates/audio/AudioController";

} // namespace

void AudioManager::Inject(Injector& in) {
    in.Optional(_profileManager);
}

void AudioManager::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::FOCUS, &AudioManager::OnFocusChanged);
    on(ApplicationEventSignal::UNFOCUS, &AudioManager::OnFocusChanged);
}

Task<bool> AudioManager::Setup() {
    // Without a profile manager both switches start as on.
    _music = !_profileManager || _profileManager->Get<AudioProfile>()->Music();
    _sound = !_profileManager || _profileManager->Get<AudioProfile>()->Sound();
    const auto found = Scene::Current().FindComponents<AudioController>();
    _controller = found.empty() ? Instantiate(ControllerTemplate).GetComponent<AudioController>() : found.front().Get();
    _controller->SetMusicMute(!_music);
    _controller->SetSoundMute(!_sound);
    co_return true;
}

void AudioManager::Stop() {
    // Only clears flags. The configurations and their assets stay until `LoadAssets`, so the next
    // state can reactivate what it shares with this one.
    for (const auto& [key, config] : _configs) {
        if (!config->Global()) {
            config->SetActive(false);
        }
    }
}

void AudioManager::SetMusic(bool on) {
    _music = _profileManager ? _profileManager->Get<AudioProfile>()->SetMusic(on) : on;
    if (_controller) {
        _controller->SetMusicMute(!on);
    }
}

void AudioManager::SetSound(bool on) {
    _sound = _profileManager ? _profileManager->Get<AudioProfile>()->SetSound(on) : on;
    if (_controller) {
        _controller->SetSoundMute(!on);
    }
}

void AudioManager::SetMute(bool mute) {
    _mute = mute;
    if (_controller) {
        // The general mute is added to the switches without changing them: with `_music` off,
        // `SetMute(false)` still leaves music muted.
        _controller->SetMusicMute(mute || !_music);
        _controller->SetSoundMute(mute || !_sound);
    }
}

Task<> AudioManager::Register(std::string key, std::shared_ptr<IAudioConfig> config, CancellationToken token) {
    const std::vector<AudioReference> references = Require(config).GetAssets();
    if (_configs.TryAdd(key, config)) {
        config->SetGlobal(true);
    }
    // `TryAdd` keeps an entry that already has this key, so the stored configuration is looked up
    // and activated.
    _configs.at(key)->SetActive(true);
    co_await LoadAll(references, token);
}

void AudioManager::Unregister(const std::string& key) {
    if (const auto* config = _configs.Find(key)) {
        (*config)->SetActive(false);
    }
}

Task<> AudioManager::LoadConfigs(std::vector<std::string> keys, CancellationToken token) {
    std::vector<Task<>> loads;
    for (const std::string& key : keys) {
        // This function is no coroutine, so `keys` may be gone before the loads end; `LoadConfig`
        // therefore takes its key by value.
        loads.push_back(LoadConfig(key, token));
    }
    return WhenAll(std::move(loads));
}

Task<> AudioManager::LoadAssets(CancellationToken token) {
    // Has to come before the loop below, which erases the inactive configurations that `Unneeded`
    // reads.
    for (const std::string& guid : Unneeded()) {
        _assets.erase(guid);
    }
    std::vector<AudioReference> needed;
    for (auto entry = _configs.begin(); entry != _configs.end();) {
        if (entry->second->Active()) {
            // The iterator moves on before the copy; in the other branch `erase` returns the next
            // position.
            std::ranges::copy(entry++->second->GetAssets(), std::back_inserter(needed));
        } else {
            entry = _configs.erase(entry);
        }
    }
    return LoadAll(needed, token);
}

void AudioManager::PlayMusic() {
    for (const auto& [key, config] : _configs) {
        if (config->Active()) {
            std::ranges::for_each(config->Musics(), [this](const AudioReference& music) { PlayMusic(music); });
        }
    }
}

void AudioManager::StopMusic() {
    // A track that an active configuration also lists is not in this set, so it plays on without a
    // break.
    const auto unneeded = Unneeded();
    for (const auto& [key, config] : _configs) {
        for (const AudioReference& music : config->Musics()) {
            if (unneeded.contains(music.ToString())) {
                StopMusic(music);
            }
        }
    }
}

void AudioManager::PlayMusic(const AudioReference& reference, CancellationToken token) {
    LoadAndPlay(reference, &AudioController::PlayMusic, token).Forget();
}

void AudioManager::StopMusic(const AudioReference& reference, CancellationToken token) {
    // An asset that is not in the cache cannot have been started from here, so nothing is loaded
    // just to stop it.
    if (const AssetPtr asset = Playable(reference)) {
        _controller->StopMusic(asset, Volume, token).Forget();
    }
}

void AudioManager::PlaySound(const AudioReference& reference, CancellationToken token) {
    LoadAndPlay(reference, &AudioController::PlaySound, token).Forget();
}

void AudioManager::StopSound(const AudioReference& reference, CancellationToken) {
    if (const AssetPtr asset = Playable(reference)) {
        _controller->StopSound(asset);
    }
}

void AudioManager::OnFocusChanged(const Event& event) {
    // Losing focus mutes and regaining it lifts the mute, on this platform only.
    if (Device::WindowsUniversal() && _controller) {
        SetMute(event.Type() == ApplicationEventSignal::UNFOCUS);
    }
}

Task<> AudioManager::LoadConfig(std::string key, CancellationToken token) {
    if (!_configs.contains(key)) {
        _configs.Set(key, co_await Assets::LoadAsync<IAudioConfig>(key, token));
    }
    _configs.at(key)->SetActive(true);
}

Task<> AudioManager::LoadAll(const std::vector<AudioReference>& references, const CancellationToken& token) {
    std::vector<Task<>> loads;
    for (const AudioReference& reference : references) {
        loads.push_back(LoadAudio(reference, token));
    }
    return WhenAll(std::move(loads));
}

Task<AudioManager::AssetPtr> AudioManager::LoadAudio(AudioReference reference, CancellationToken token) {
    if (!reference.IsReferenceValid()) {
        co_return nullptr;
    }
    const std::string guid = reference.ToString();
    if (!_assets.contains(guid)) {
        const auto clip = std::dynamic_pointer_cast<AudioClip>(co_await Assets::LoadAsync<Asset>(guid, token));
        // The GUID may name a bare clip, which is wrapped in an asset, or else an audio asset.
        // Another load may have stored the same GUID during the wait; `try_emplace` keeps that
        // first object, since the controller finds bound sources by asset identity.
        _assets.try_emplace(guid, clip ? std::make_shared<AudioAsset>(clip) : Assets::Load<AudioAsset>(guid));
    }
    co_return _assets.at(guid);
}

Task<> AudioManager::LoadAndPlay(AudioReference reference, PlayMethod play, CancellationToken token) {
    // The controller is tested after the wait because it may have changed meanwhile.
    if (const AssetPtr asset = co_await LoadAudio(reference, token); asset && _controller) {
        co_await (*_controller.*play)(asset, Volume, token);
    }
}

AudioManager::AssetPtr AudioManager::Playable(const AudioReference& reference) const {
    const auto found = _assets.find(reference.ToString());
    return _controller && found != _assets.end() ? found->second : nullptr;
}

std::unordered_set<std::string> AudioManager::Unneeded() const {
    std::unordered_set<std::string> needed;
    std::unordered_set<std::string> unneeded;
    for (const auto& [key, config] : _configs) {
        for (const AudioReference& reference : config->GetAssets()) {
            (config->Active() ? needed : unneeded).insert(reference.ToString());
        }
    }
    // With A and B listed by an inactive configuration and B and C by an active one, only A
    // remains.
    std::erase_if(unneeded, [&](const std::string& guid) { return needed.contains(guid); });
    return unneeded;
}

} // namespace Core::Audio
