/*
 * Holds references to music and sounds, plus two flags that exist only at run time; `GetAssets`
 * builds a joined copy, while the other list accessors refer to the members.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.Audio/IAudioConfig.h"

namespace Core::Audio {

class AudioConfig final : public Asset, public IAudioConfig {
    ENGINE_TYPE(AudioConfig, Asset)

    void Describe(Fields& field) override;

    bool Global() const override { return _global; }
    void SetGlobal(bool global) override { _global = global; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }

    std::vector<AudioReference> GetAssets() const override;
    const std::vector<AudioReference>& Musics() const override { return _musics; }
    const std::vector<AudioReference>& Sounds() const override { return _sounds; }

private:
    std::vector<AudioReference> _musics;
    std::vector<AudioReference> _sounds;
    // Set when `AudioManager::Register` adds the configuration; `AudioManager::Stop` then leaves
    // it active.
    bool _global = false;
    bool _active = false;
};

} // namespace Core::Audio
