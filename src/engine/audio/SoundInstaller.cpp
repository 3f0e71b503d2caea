/*
 * Makes `AudioSource` known as a type, and registers a loader that turns `.ogg` files into
 * `AudioClip` assets.
 */
#include "engine/audio/SoundInstaller.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/TypeRegistry.h"

namespace Engine {

void SoundInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
    Assets::AddLoader(
        {.Extension = ".ogg", .Load = [](const AssetLocation& at) { return std::make_shared<AudioClip>(at.File); }});
}

} // namespace Engine
