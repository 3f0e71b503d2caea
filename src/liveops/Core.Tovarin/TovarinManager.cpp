/*
 * Keeps the current manifest and decides when to load a new one. A downloaded text is parsed,
 * validated and saved, and only then read back from the file and announced, so the file and the
 * current manifest agree. `Push` spaces the loads by `_update`, which an override of `Load` has to
 * stamp, and keeps at most one delayed load waiting. `Tick` and `Observe` both feed `Push`.
 */
#include "liveops/Core.Tovarin/TovarinManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"

namespace Core::Tovarin {

void TovarinManager::Inject(Injector& in) {
    in(_dispatcher);
    in(_profileManager);
    in(_serverConfig);
    in.All(_modifiers);
    in.Optional(_automationEnvironment);
}

void TovarinManager::OnInjected() {
    // The result is dropped on purpose: `Setup` reads the file again through `Process`.
    Persistence::LoadStored<Manifest>(FILENAME, Persistence::LoadChecked(FILENAME));
}

void TovarinManager::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::RESUME, &TovarinManager::Push);
    on(ApplicationEventSignal::CLEANUP, &TovarinManager::OnCleanup);
    on(ApplicationEventSignal::RESTART, &TovarinManager::OnSynchro);
}

SetupAttribute TovarinManager::Attribute() const {
    return {.Grant = {SetupID::Manifest}, .Dependency = {SetupID::Profile, SetupID::GDPR}};
}

Task<bool> TovarinManager::Setup() {
    _active = _serverConfig->Has(Server::Tovarin);
    // The stored manifest is used even when the service has no entry in the configuration.
    Process();
    co_return true;
}

void TovarinManager::Tick() {
    const std::int64_t now = TimeMachine::NowUnixMilliseconds(false);
    // The absolute value also catches a clock that was set back. A gap of 61,000 ms in either
    // direction forces a push, one of exactly 60,000 does not. The subtraction is done in whole
    // numbers, so the float only has to hold the gap.
    if (std::abs(float(now - _frametime)) > float(TIMESHIFT)) {
        ForcePush();
    }
    _frametime = now;
}

void TovarinManager::SetManifest(Manifest manifest) {
    // The manifest is replaced before the event goes out, so that listeners who ask for it get the
    // new one.
    _manifest = std::move(manifest);
    _dispatcher->Dispatch(ManifestEventSignal::UPDATE);
}

std::optional<Manifest> TovarinManager::Parse(std::string_view text) {
    try {
        return text.empty() ? std::nullopt : Json::Deserialize<Manifest>(text);
    } catch (const Error&) {
        Log::Exception();
        return std::nullopt;
    }
}

void TovarinManager::Process() {
    if (auto stored = Persistence::LoadStored<Manifest>(FILENAME, Persistence::LoadChecked(FILENAME))) {
        SetManifest(std::move(*stored));
    }
}

bool TovarinManager::Persist(const Manifest& manifest) {
    const Formatting formatting = Constants::Debug() ? Formatting::Indented : Formatting::Compact;
    return Persistence::Save(FILENAME, Json::Serialize(manifest, formatting));
}

// Each modifier is given the campaigns as they stand, with those that earlier modifiers inserted,
// so the order of the modifiers can matter.
Manifest& TovarinManager::Modify(Manifest& manifest) const {
    for (const auto& modifier : _modifiers) {
        for (Campaign& campaign : modifier->GetExtendedCampaigns(manifest.GetExtendedCampaigns())) {
            manifest.InsertExtendedCampaign(std::move(campaign));
        }
        for (Campaign& campaign : modifier->GetLoadableCampaigns(manifest.GetLoadableCampaigns())) {
            manifest.InsertLoadableCampaign(std::move(campaign));
        }
    }
    return manifest;
}

void TovarinManager::OnLoadingSuccess(std::string_view response) {
    Log::Info("[Tovarin] Manifest loading success:\n{}", Excerpt(response));
    auto received = Parse(response);
    // The order counts: validation compares with the manifest still in use, and `Process` reads
    // what was just saved. If any step fails, the current manifest stays.
    if (received && received->Validate(&_manifest) && Persist(*received)) {
        Process();
    }
}

void TovarinManager::OnLoadingFailure(std::string_view response, std::string_view error) {
    Log::Info("[Tovarin] Manifest loading failure: {}\n{}", error, Excerpt(response));
}

void TovarinManager::OnSynchro() {
    _manifest = {};
    // Without this, the next `Process` would bring the old manifest back from the file.
    Persist(_manifest);
}

// If the last load was 100,000 ms ago, a push is set for 200,000 ms from now. While one is
// waiting, further calls add nothing.
void TovarinManager::Push() {
    const std::int64_t elapsed = TimeMachine::NowUnixMilliseconds() - _update;
    if (_update == 0 || elapsed > TIMEOUT) {
        Load().Forget();
    } else if (!_cancellation) {
        PushLater(TIMEOUT - elapsed, _cancellation.emplace().Token()).Forget();
    }
}

Task<> TovarinManager::PushLater(std::int64_t milliseconds, CancellationToken token) {
    co_await Delay(double(milliseconds) / TimeMachine::SECOND_IN_MS, token);
    // Cleared before the load, so that the next `Push` can schedule again.
    _cancellation.reset();
    Load().Forget();
}

void TovarinManager::ForcePush() {
    _update = 0;
    Push();
}

Task<> TovarinManager::Observe() {
    // The flag is read only between the waits, so the loop may outlast a deactivation by up to ten
    // minutes.
    while (_active) {
        Push();
        co_await Delay(10 * TimeMachine::MINUTE_IN_S);
    }
}

void TovarinManager::Clear() {
    // The member is emptied before the cancellation, so whatever that sets off already finds no
    // push waiting.
    if (const auto pending = std::exchange(_cancellation, std::nullopt)) {
        pending->Cancel();
    }
}

} // namespace Core::Tovarin
