/*
 * Brings up the analytics backend and forwards events to it. The manager checks dependencies,
 * passes on the consent and only then reports itself available; the server fetches the
 * installation id and takes its own setup result from the manager.
 */
#include "services/Core.Firebase/FirebaseManager.h"

#include "interfaces/Core.Interface.Analytics/TextValues.h"

using namespace Core::Analytics;

namespace Core::Firebase {

void FirebaseManager::Inject(Injector& in) {
    in(_backend);
    in(_consentProvider);
}

Task<bool> FirebaseManager::Setup() {
    if (const DependencyStatus status = co_await _backend->CheckDependencies(); status != DependencyStatus::Available) {
        // Leaving here keeps `_available` false, so neither consent nor crash reporting is set up
        // and the server's setup fails too.
        Log::Write(LogLevel::Exception, "[Firebase] Could not resolve all Firebase dependencies: {}", EnumName(status));
        co_return false;
    }
    _backend->SetConsent(
        {.Personalization = _consentProvider->AppTracking(), .UserData = _consentProvider->HasUserConsent()});
    _backend->ReportUncaughtExceptionsAsFatal();
    _available = true;
    co_return true;
}

void FirebaseAnalyticsServer::Inject(Injector& in) {
    in(_backend);
    in(_manager);
}

Task<bool> FirebaseAnalyticsServer::Setup() {
    _firebaseId = co_await _backend->InstallationID();
    // The manager's setup must have finished by now, because its flag is false until then.
    co_return _manager->Available();
}

void FirebaseAnalyticsServer::Process(const Properties& parameters) {
    // The name is read from the same properties that are converted whole into the event's values.
    _backend->LogEvent(parameters[AnalyticsConstants::EVENT_NAME_KEY].ToString(), ToTextValues(parameters));
}

void FirebaseInstaller::Install(Container& container) {
    container.Bind<FirebaseManager>().Eager();
    container.Bind<FirebaseAnalyticsServer>().WithoutClass().Eager();
}

} // namespace Core::Firebase
