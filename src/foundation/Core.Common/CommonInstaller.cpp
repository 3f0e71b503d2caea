/*
 * Registers the foundation's types and binds two loaded settings assets, so that what this
 * container injects shares one ServerConfig and one StoreConfig. BuildConstants is registered but
 * not bound here; Device, for one, reads it through BuildConstants::Current().
 */
#include "foundation/Core.Common/CommonInstaller.h"

#include "engine/assets/Assets.h"
#include "foundation/Core.Common/BuildConstants.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "foundation/Core.Common/Server/ServerConfig.h"
#include "foundation/Core.Common/SpriteAtlasProvider.h"
#include "foundation/Core.Common/StoreConfig.h"

namespace Core {

void CommonInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<BuildConstants, ServerConfig, StoreConfig, ContainerContextHook, EventSystemContainer,
              SpriteAtlasProvider>();
}

void CommonInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<ServerConfig>("settings/common/ServerConfig"));
    container.BindInstance(Assets::Load<StoreConfig>("settings/common/StoreConfig"));
}

} // namespace Core
