/*
 * Holds the backend's settings and the setup step that starts it. Setup attaches the receiver as
 * listener, then awaits the start. It yields true even when the start fails, but passes a
 * cancellation on.
 */
#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "engine/assets/Asset.h"
#include "liveops/Core.BalancyClient/BalancyEventsReceiver.h"

namespace Core::BalancyClient {

class BalancySettings final : public Asset {
    ENGINE_TYPE(BalancySettings, Asset)

    void Describe(Fields& field) override;

    std::string ApiGameID;
    std::string PublicKey;
};

/// Starts the backend. The game goes on even if that fails, without its data.
class BalancyLoader final : public Object, public ISetupable {
    ENGINE_TYPE(BalancyLoader, Object)

    void Inject(Injector& in) override;

    SetupAttribute Attribute() const override { return {.Grant = {SetupID::LiveOps}}; }
    Task<bool> Setup() override;

    // False until the start has finished, and still false if it threw; this, not the result of
    // Setup, tells whether the backend started.
    bool IsInitialized() const { return _isInitialized; }

private:
    Ref<BalancySettings> _settings;
    Ref<LiveOps::ILiveOpsBackend> _backend;
    Ref<BalancyEventsReceiver> _receiver;
    bool _isInitialized = false;
};

} // namespace Core::BalancyClient
