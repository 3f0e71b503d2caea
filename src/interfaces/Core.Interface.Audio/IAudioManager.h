#pragma once

#include "interfaces/Core.Interface.Audio/IAudioConfig.h"

namespace Core::Audio {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    /// The player's two switches, which the profile keeps.
    virtual bool Music() const = 0;
    virtual void SetMusic(bool on) = 0;
    virtual bool Sound() const = 0;
    virtual void SetSound(bool on) = 0;
    /// Silences both, and is not kept.
    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;

    /// Adds a configuration that stays active across game states, and loads its assets.
    virtual Task<> Register(std::string key, std::shared_ptr<IAudioConfig> config, CancellationToken token = {}) = 0;
    virtual void Unregister(const std::string& key) = 0;
    /// Loads or reactivates the configurations at these addresses.
    virtual Task<> LoadConfigs(std::vector<std::string> keys, CancellationToken token = {}) = 0;
    /// Releases what no active configuration needs, and loads the rest.
    virtual Task<> LoadAssets(CancellationToken token = {}) = 0;

    /// The music of every active configuration.
    virtual void PlayMusic() = 0;
    /// The music that only inactive configurations list.
    virtual void StopMusic() = 0;

    // An empty reference plays nothing.
    virtual void PlayMusic(const AudioReference& reference, CancellationToken token = {}) = 0;
    virtual void StopMusic(const AudioReference& reference, CancellationToken token = {}) = 0;
    virtual void PlaySound(const AudioReference& reference, CancellationToken token = {}) = 0;
    virtual void StopSound(const AudioReference& reference, CancellationToken token = {}) = 0;
};

} // namespace Core::Audio
