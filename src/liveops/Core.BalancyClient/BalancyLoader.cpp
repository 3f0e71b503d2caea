#include "liveops/Core.BalancyClient/BalancyLoader.h"

#include "foundation/Core.Common/Constants.h"

namespace Core::BalancyClient {

void BalancySettings::Describe(Fields& field) {
    field("API_GAME_ID", ApiGameID);
    field("PUBLIC_KEY", PublicKey);
}

void BalancyLoader::Inject(Injector& in) {
    in(_settings);
    in(_backend);
    in(_receiver);
}

Task<bool> BalancyLoader::Setup() {
    using enum LiveOps::BackendEnvironment;
    _backend->SetListener(_receiver);
    try {
        _isInitialized = co_await _backend->Start(
            {_settings->ApiGameID, _settings->PublicKey, Constants::Admin() ? Development : Production});
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        // Whatever the client throws, the game goes on without live data rather than wait for ever.
        Log::Exception();
    }
    co_return true;
}

} // namespace Core::BalancyClient
