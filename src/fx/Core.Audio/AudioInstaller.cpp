/*
 * Registers the audio types, with the profile added as a polymorphic one, and binds the manager
 * eagerly.
 */
#include "fx/Core.Audio/AudioInstaller.h"

#include "fx/Core.Audio/AudioConfig.h"
#include "fx/Core.Audio/AudioManager.h"
#include "fx/Core.Audio/AudioProfile.h"

namespace Core::Audio {

void AudioInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AudioAsset, AudioConfig, AudioController>();
    types.AddPolymorphs<AudioProfile>();
}

void AudioInstaller::Install(Container& container) {
    container.Bind<AudioManager>().Eager();
}

} // namespace Core::Audio
