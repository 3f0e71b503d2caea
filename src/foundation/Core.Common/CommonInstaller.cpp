#include "foundation/Core.Common/CommonInstaller.h"

#include "foundation/Core.Common/BuildConstants.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "foundation/Core.Common/StoreConfig.h"

#include "engine/assets/Assets.h"

namespace Core {

void CommonInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<BuildConstants, StoreConfig, ContainerContextHook, EventSystemContainer>();
}

void CommonInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<StoreConfig>("settings/common/StoreConfig"));
}

} // namespace Core
