/*
 * Declares the service through which the game registers, loads, plays and mutes audio.
 * Configurations come in by key through `Register` or `LoadConfigs`, and their active flags decide
 * what `LoadAssets` keeps. `Setup` has to run before anything can be heard, since it finds or
 * makes the controller. The playing methods return at once and let their tasks run on unobserved.
 */
#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "fx/Core.Audio/AudioController.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Audio {

class AudioManager final : public Object, public IAudioManager, public ISetupable, public IGameStateContainer {
    ENGINE_TYPE(AudioManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    SetupAttribute Attribute() const override { return {{SetupID::Audio}, {SetupID::Profile}}; }
    /// Without an `AudioController` in the scene, it makes one.
    Task<bool> Setup() override;
    void Stop() override;

    // Gives the player's switch, which can be on while the general mute silences the music.
    bool Music() const override { return _music; }
    void SetMusic(bool on) override;
    bool Sound() const override { return _sound; }
    void SetSound(bool on) override;
    bool Mute() const override { return _mute; }
    void SetMute(bool mute) override;

    Task<> Register(std::string key, std::shared_ptr<IAudioConfig> config, CancellationToken token = {}) override;
    // Only deactivates the configuration; removal is left to the next `LoadAssets`.
    void Unregister(const std::string& key) override;
    Task<> LoadConfigs(std::vector<std::string> keys, CancellationToken token = {}) override;
    Task<> LoadAssets(CancellationToken token = {}) override;

    void PlayMusic() override;
    void StopMusic() override;
    void PlayMusic(const AudioReference& reference, CancellationToken token = {}) override;
    void StopMusic(const AudioReference& reference, CancellationToken token = {}) override;
    void PlaySound(const AudioReference& reference, CancellationToken token = {}) override;
    void StopSound(const AudioReference& reference, CancellationToken token = {}) override;

private:
    using AssetPtr = AudioController::AssetPtr;
    using PlayMethod = Task<> (AudioController::*)(AssetPtr, float, CancellationToken);

    void OnFocusChanged(const Event& event);
    Task<> LoadConfig(std::string key, CancellationToken token);
    Task<> LoadAll(const std::vector<AudioReference>& references, const CancellationToken& token);
    Task<AssetPtr> LoadAudio(AudioReference reference, CancellationToken token);
    Task<> LoadAndPlay(AudioReference reference, PlayMethod play, CancellationToken token);
    /// Null unless it is loaded and there is a controller to play it.
    AssetPtr Playable(const AudioReference& reference) const;
    /// What inactive configurations list, and no active one does.
    std::unordered_set<std::string> Unneeded() const;

    Ref<IProfileManager> _profileManager;
    // Null until `Setup`; before that, the setters only record their values.
    Ref<AudioController> _controller;
    // An inactive entry remains here until `LoadAssets` erases it.
    OrderedMap<std::string, std::shared_ptr<IAudioConfig>> _configs;
    // Repeated plays must pass the same object, because the controller uses it as the key for
    // sources and start times.
    std::unordered_map<std::string, AssetPtr> _assets; ///< By GUID.
    // Kept apart from the two switches, so that lifting the mute brings back the player's choice.
    bool _mute = false;
    bool _music = false;
    bool _sound = false;
};

} // namespace Core::Audio
