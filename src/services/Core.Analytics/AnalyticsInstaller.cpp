/*
 * Binds the session journal, the cheat page and the analytics service in the container, with the
 * journal and the service marked eager.
 */
#include "services/Core.Analytics/AnalyticsInstaller.h"

#include "services/Core.Analytics/AnalyticsCheatProvider.h"
#include "services/Core.Analytics/AnalyticsService.h"
#include "services/Core.Analytics/SessionManager.h"

namespace Core::Analytics {

void AnalyticsInstaller::Install(Container& container) {
    container.Bind<SessionManager>().Eager();
    container.Bind<AnalyticsCheatProvider>();
    container.Bind<AnalyticsService>().WithoutClass().Eager();
}

} // namespace Core::Analytics
