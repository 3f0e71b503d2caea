/*
 * Names the two lists as fields, leaving the flags out, and joins them on request with music
 * first.
 */
#include "fx/Core.Audio/AudioConfig.h"

namespace Core::Audio {

void AudioConfig::Describe(Fields& field) {
    field("_musics", _musics);
    field("_sounds", _sounds);
}

std::vector<AudioReference> AudioConfig::GetAssets() const {
    std::vector<AudioReference> assets = _musics;
    assets.insert(assets.end(), _sounds.begin(), _sounds.end());
    return assets;
}

} // namespace Core::Audio
