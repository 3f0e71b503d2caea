/*
 * Registers the advert types that assets and configurations can name, and binds the services that
 * the advert code shares. The scene's own controller is not bound here but by
 * `AdvertSceneInstaller`.
 */
#include "adverts/Core.Advert/AdvertInstaller.h"

#include "adverts/Core.Advert/AdvertController.h"
#include "adverts/Core.Advert/AdvertManager.h"
#include "adverts/Core.Advert/AdvertRequirements.h"
#include "adverts/Core.Advert/Cheats/AdvertCheats.h"
#include "adverts/Core.Advert/RewardedPlacement.h"
#include "adverts/Core.Advert/UI/AdvertPlacementView.h"
#include "foundation/Core.Common/Constants.h"

namespace Core::Advert {

void AdvertInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AdvertSettings, AdvertSceneInstaller, AdvertPlacementView, AdvertBadge>();
    // These can stand in a configuration's polymorphic lists; a new requirement or kind of
    // placement has to be registered likewise.
    types.AddPolymorphs<RewardedPlacementConfig, RequirementAdvertDisplayInterval, RequirementAdvertWatchInterval,
                        RequirementAdvertDisplayCount, RequirementAdvertWatchCount>();
}

void AdvertInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<AdvertSettings>("settings/adverts/AdvertSettings"));
    container.Bind<AdvertRepository>().Eager();
    container.Bind<AdvertJournalKeeper>();
    container.Bind<AdvertChecker>();
    container.Bind<AdvertTracker>();
    // The manager connects to the provider when it hears that setup has succeeded, so it must
    // exist before that event, even if nothing has asked for it.
    container.Bind<AdvertManager>().WithoutClass().Eager();
    if (Constants::Admin()) {
        container.Bind<AdvertInspector>();
        container.Bind<AdvertCheats>();
    }
}

} // namespace Core::Advert
