#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "app/Core.Setup/ISetupable.h"
#include "engine/net/WebRequest.h"
#include "foundation/Core.Common/Server/ServerConfig.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "interfaces/Core.Interface.Automation/IAutomationEnvironment.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "liveops/Core.Tovarin/Manifest.h"

namespace Core::Tovarin {

/// The service's name in `ServerConfig`.
struct Server {
    static constexpr std::string_view Tovarin = "Tovarin";
};

/// The client of the A/B-test and campaign service, and the holder of the current manifest. The service serves no
/// manifest: that comes from the file and from the calendar.
class TovarinManager : public Object, public ICheatProvider, public ISetupable, public ITickable {
    ENGINE_TYPE(TovarinManager, Object)

    static constexpr std::string_view ENVIRONMENT = "System.Tovarin.Environment";
    static constexpr std::string_view TIMEWARP = "System.Tovarin.Timewarp";
    static constexpr std::string_view FILENAME = "Manifest.json";
    /// The least time between two loads, in milliseconds.
    static constexpr std::int64_t TIMEOUT = 300'000;
    /// A longer gap between two frames forces a push.
    static constexpr std::int64_t TIMESHIFT = 60'000;

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    /// The calendar may write the manifest before the set-up reads it, so a damaged one is put aside at once.
    void OnInjected() override;

    std::vector<CheatList> Cheats() override { return {}; }
    SetupAttribute Attribute() const override;
    Task<bool> Setup() override;
    void Tick() override;

    // The manifest.
    const Manifest& GetManifest() const { return _manifest; }
    /// Announces it, but does not store it.
    void SetManifest(Manifest manifest);
    /// None for an empty text, and for one that is no manifest, which is logged.
    static std::optional<Manifest> Parse(std::string_view text);
    /// Makes the stored manifest current, if it can be read.
    void Process();
    static bool Persist(const Manifest& manifest);
    Manifest& Modify(Manifest& manifest) const;
    void OnLoadingSuccess(std::string_view response);
    static void OnLoadingFailure(std::string_view response, std::string_view error);

    // The schedule of loads.
    /// Loads at once, or when `TIMEOUT` has passed since the last load.
    void Push();
    void ForcePush();
    /// Pushes every ten minutes while the service is in use.
    Task<> Observe();
    /// Drops the push that is waiting.
    void Clear();

    // The service's calls, in TovarinCalls.cpp. Each logs its outcome.
    std::string Environment() const;
    /// "True" if the service may take the game's clock as its own.
    static std::string Timewarp();
    /// These two call only the staging server, and only from an admin build.
    Task<> Prepare();
    Task<> Collect();
    Task<bool> Enforce(std::string id, std::optional<std::string> cohort);
    Task<bool> Acknowledge(ABTest test);
    /// These two give the answer, or else the error.
    Task<std::string> InspectABTests();
    Task<std::string> InspectCampaigns();
    /// These empty the manifest without announcing it.
    Task<bool> CleanupCampaigns();
    Task<bool> CleanupABTests();
    Task<bool> Cleanup(bool deactivate);

    /// As `Prepare` last fetched them.
    const std::vector<std::string>& Environments() const { return _environments; }
    /// For one of the tests that `Collect` last fetched.
    CheatItems BuildControls(std::string_view id);

protected:
    /// Where a download of the manifest belongs. One that does download stamps `_update`.
    virtual Task<> Load() { return {}; }

    /// Game time of the last load, in Unix milliseconds. With 0, the next push loads at once.
    std::int64_t _update = 0;

private:
    void OnCleanup() { Cleanup(false).Forget(); }
    void OnSynchro();
    Task<> PushLater(std::int64_t milliseconds, CancellationToken token);

    bool MayQuery() const;
    /// A GET without a body. Fails at once when the service has no address.
    Task<WebResponse> Send(std::string_view path, std::optional<std::string> body = {}) const;
    struct Body;
    Task<WebResponse> Post(std::string_view path, Body body) const;
    Task<std::string> Inspect(std::string path, std::string subject);
    Task<> EnforceAndRefresh(std::string id, std::optional<std::string> cohort);

    Ref<EventDispatcher> _dispatcher;
    Ref<IProfileManager> _profileManager;
    Ref<ServerConfig> _serverConfig;
    std::vector<Ref<IManifestModifier>> _modifiers;
    Ref<IAutomationEnvironment> _automationEnvironment;

    Manifest _manifest;
    std::vector<ABTest> _adminABTests;
    std::vector<std::string> _environments;
    std::int64_t _frametime = TimeMachine::NowUnixMilliseconds(false);
    bool _active = false;
    /// Present while a push is waiting.
    std::optional<CancellationSource> _cancellation;
};

class TovarinInstaller final : public Installer {
public:
    void Install(Container& container) override { container.Bind<TovarinManager>().Eager(); }
};

} // namespace Core::Tovarin
