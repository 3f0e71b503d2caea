#include "standins/Installer/StandInsInstaller.h"

#include "engine/assets/Assets.h"
#include "standins/LiveOps/LiveOpsStandIn.h"
#include "standins/Mediation/MediationStandIn.h"
#include "standins/NativePopups/NativePopupsStandIn.h"

namespace StandIns {

void StandInsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LiveOpsSeed, MediationSeed>();
}

void StandInsInstaller::Install(Container& container) {
    container.Bind<StandInStore>();
    container.Bind<TestOverlay>();

    container.Bind<LiveOpsStandIn>(*Assets::Load<LiveOpsSeed>("settings/standins/LiveOps"));
    container.Bind<MediationStandIn>(*Assets::Load<MediationSeed>("settings/standins/Mediation"));
    container.Bind<NativePopupsStandIn>();
}

} // namespace StandIns
