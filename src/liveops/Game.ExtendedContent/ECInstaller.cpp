/*
 * Registers the settings and profile types of extended content, and binds the settings asset as a
 * ready instance, loaded during installation.
 */
#include "liveops/Game.ExtendedContent/ECInstaller.h"

#include "liveops/Game.ExtendedContent/ECManager.h"

namespace Game::ExtendedContent {

void ECInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<ECSettings>();
    types.AddPolymorphs<ECProfile>();
}

void ECInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<ECSettings>("settings/liveops/ECSettings"));
}

} // namespace Game::ExtendedContent
