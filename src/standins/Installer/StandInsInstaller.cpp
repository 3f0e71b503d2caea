#include "standins/Installer/StandInsInstaller.h"

#include "engine/assets/Assets.h"
#include "standins/Analytics/AnalyticsStandIn.h"
#include "standins/Attribution/AttributionStandIn.h"
#include "standins/HelpDesk/HelpDeskStandIn.h"
#include "standins/LiveOps/LiveOpsStandIn.h"
#include "standins/Mediation/MediationStandIn.h"
#include "standins/NativePopups/NativePopupsStandIn.h"
#include "standins/Notifications/NotificationsStandIn.h"
#include "standins/Payments/PaymentStandIn.h"

namespace StandIns {

void StandInsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LiveOpsSeed, MediationSeed, PaymentSeed>();
}

void StandInsInstaller::Install(Container& container) {
    container.Bind<StandInStore>();
    container.Bind<TestOverlay>();

    // `LiveOpsStandIn` copies the seed's data and texts when it is built, so a later `Publish`
    // leaves the asset as it was.
    container.Bind<LiveOpsStandIn>(*Assets::Load<LiveOpsSeed>("settings/standins/LiveOps"));
    container.Bind<MediationStandIn>(*Assets::Load<MediationSeed>("settings/standins/Mediation"));
    container.Bind<PaymentStandIn>(*Assets::Load<PaymentSeed>("settings/standins/Payments"));
    container.Bind<NativePopupsStandIn>();
    container.Bind<AnalyticsStandIn>();
    container.Bind<AttributionStandIn>();
    container.Bind<HelpDeskStandIn>();
    container.Bind<NotificationsStandIn>();
}

} // namespace StandIns
