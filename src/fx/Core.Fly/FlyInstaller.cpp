/*
 * Registers the types of the fly code, from animations and processors to projectile items and
 * reactions, and binds its settings and the fly system.
 */
#include "fx/Core.Fly/FlyInstaller.h"

#include "engine/assets/Assets.h"
#include "fx/Core.Fly/FlyDebug.h"
#include "fx/Core.Fly/FlyItemUI.h"
#include "fx/Core.Fly/FlyProcessors.h"
#include "fx/Core.Fly/FlyReaction.h"
#include "fx/Core.Fly/ProjectileConfig.h"
#include "fx/Core.Fly/ProjectileItemView.h"

namespace Core::Fly {

void FlyInstaller::RegisterTypes(TypeRegistry& types) {
    // The processors are listed one by one, and a new kind belongs beside them.
    types.Add<FlyAnimation, FlyAnimations, LerpFlyProcessor, OffsetFlyProcessor, FlyItemUI, FlyDebug>();
    types.Add<ProjectileConfig, ProjectileItem, ProjectileUnlimitedItem, ProjectileItemGroup, ProjectileItemView>();
    types.Add<FlyReaction, FlyItemsReaction>();
}

void FlyInstaller::Install(Container& container) {
    // Both settings assets are defaults loaded from fixed paths, so moving either one means
    // changing its path here.
    container.BindDefault<FlyAnimations>([] { return Assets::Load<FlyAnimations>("settings/fly/FlyAnimations"); });
    container.BindDefault<ProjectileConfig>(
        [] { return Assets::Load<ProjectileConfig>("settings/fly/ProjectileConfig"); });
    container.Bind<FlySystem>().WithoutClass().Eager();
}

} // namespace Core::Fly
