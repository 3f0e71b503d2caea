#include "fx/Core.Fly/FlyInstaller.h"

#include "engine/assets/Assets.h"
#include "fx/Core.Fly/FlyDebug.h"
#include "fx/Core.Fly/FlyItemUI.h"
#include "fx/Core.Fly/FlyProcessors.h"

namespace Core::Fly {

void FlyInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<FlyAnimation, FlyAnimations, LerpFlyProcessor, OffsetFlyProcessor, FlyItemUI, FlyDebug>();
}

void FlyInstaller::Install(Container& container) {
    if (!container.Has<FlyAnimations>()) {
        container.BindInstance(Assets::Load<FlyAnimations>("settings/fly/FlyAnimations"));
    }
    container.Bind<FlySystem>().WithoutClass().Eager();
}

} // namespace Core::Fly
