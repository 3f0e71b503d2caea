#pragma once

#include "interfaces/Core.Interface.Audio/AudioReference.h"

namespace Core::Audio {

/// The music and sounds of one game state or content pack. The two flags belong to the audio manager.
class IAudioConfig {
public:
    virtual ~IAudioConfig() = default;

    /// Outlives changes of the game state.
    virtual bool Global() const = 0;
    virtual void SetGlobal(bool global) = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;

    /// The music, then the sounds.
    virtual std::vector<AudioReference> GetAssets() const = 0;
    virtual const std::vector<AudioReference>& Musics() const = 0;
    virtual const std::vector<AudioReference>& Sounds() const = 0;
};

} // namespace Core::Audio
