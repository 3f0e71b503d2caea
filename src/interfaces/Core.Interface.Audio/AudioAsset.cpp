/*
 * Lists the asset's own fields under their stored names, then lets the base class describe its
 * own.
 */
#include "interfaces/Core.Interface.Audio/AudioAsset.h"

namespace Core::Audio {

void AudioAsset::Describe(Fields& field) {
    field("_audioClip", _audioClip);
    field("_volume", _volume);
    field("_pitch", _pitch);
    field("_loop", _loop);
    field("_fadeIn", _fadeIn);
    field("_fadeOut", _fadeOut);
    Super::Describe(field);
}

} // namespace Core::Audio
