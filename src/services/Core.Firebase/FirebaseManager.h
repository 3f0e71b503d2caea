#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Analytics/IAnalyticsBackend.h"
#include "interfaces/Core.Interface.Consent/IConsentProvider.h"

namespace Core::Firebase {

/// Starts the analytics service once the question of consent is settled, and tells it the answer.
class FirebaseManager final : public Object, public ISetupable {
    ENGINE_TYPE(FirebaseManager, Object)

    void Inject(Injector& in) override;

    SetupAttribute Attribute() const override { return {{SetupID::Firebase}, {SetupID::GDPR, SetupID::Consent}}; }
    Task<bool> Setup() override;

    bool Available() const { return _available; }

private:
    Ref<Analytics::IAnalyticsBackend> _backend;
    Ref<IConsentProvider> _consentProvider;
    bool _available = false;
};

/// Forwards every event to that service, and adds the service's id of this installation to all of them.
class FirebaseAnalyticsServer final : public Object,
                                      public Analytics::IAnalyticsServer,
                                      public Analytics::IAnalyticsPropertyProvider {
    ENGINE_TYPE(FirebaseAnalyticsServer, Object)

    void Inject(Injector& in) override;

    Task<bool> Setup() override;
    void Process(const Properties& parameters) override;
    Properties Collect() override { return {{"user_pseudo_id", _firebaseId}}; }

private:
    Ref<Analytics::IAnalyticsBackend> _backend;
    Ref<FirebaseManager> _manager;
    std::string _firebaseId;
};

class FirebaseInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core::Firebase
