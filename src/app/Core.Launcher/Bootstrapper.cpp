/*
 * Sets up the platform and then starts the game in three stages: the first state, the required
 * setups and the main state. A signal goes out after each stage. Application notices are passed to
 * the same dispatcher, so that listeners need only the bus.
 */
#include "app/Core.Launcher/Bootstrapper.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/PayloadGenerator.h"

namespace Core {
namespace {

constexpr int TargetFrameRate = 120;

} // namespace

void Bootstrapper::Inject(Injector& in) {
    in(_dispatcher);
    in(_starter);
    in(_setupManager);
    in.Optional(_diagnostics);
}

void Bootstrapper::OnInjected() {
    _dispatcher->Dispatch(ApplicationEventSignal::INITIAL);
}

void Bootstrapper::OnCreate() {
    Owner().KeepAcrossScenes();
    _splashScreen->SetActive(true);
    // Made here because StartGame, run from OnStart, tags the diagnostics with it.
    _sessionGUID = PayloadGenerator::Generate();

    Platform& platform = Platform::Current();
    platform.TargetFrameRate = TargetFrameRate;
    platform.RunsInBackground = Device::Standalone();
    platform.KeepsScreenAwake = true;

    Application& application = Application::Current();
    application.LowMemory.Connect(this, [] { Log::Info("{0:-<24} LOW MEMORY {0:-<24}", ""); });
    Relay(application.Paused, ApplicationEventSignal::PAUSE);
    Relay(application.Resumed, ApplicationEventSignal::RESUME);
    Relay(application.Focused, ApplicationEventSignal::FOCUS);
    Relay(application.Unfocused, ApplicationEventSignal::UNFOCUS);
    Relay(application.Quitting, ApplicationEventSignal::QUIT);
}

void Bootstrapper::Relay(Signal<>& notice, std::string_view signal) {
    // Captures a view and not the text, so the signal's name must outlive the connection, as a
    // constant does.
    notice.Connect(this, [this, signal] {
        // A notice can come when the dispatcher is gone, and is then dropped.
        if (_dispatcher) {
            _dispatcher->Dispatch(signal);
        }
    });
}

Task<> Bootstrapper::StartGame() {
    // Stays empty without diagnostics, and the steps below are then given children of an empty
    // scope.
    Scope scope;
    if (_diagnostics) {
        _diagnostics->SetTag("Game.SessionGUID", _sessionGUID);
        scope = _diagnostics->StartScope("Bootstrapper", "StartGame", {});
    }

    co_await _starter->Enter(StartChild(scope, "Enter"));
    _dispatcher->Dispatch(ApplicationEventSignal::STARTUP);

    // Awaited before Start, so the main state can count on the required setups having run. An
    // exception in one stage keeps the later stages and their signals from happening.
    co_await _setupManager->Setup(RequiredSetup::ID_LIST, StartChild(scope, "RequiredSetup"));
    _dispatcher->Dispatch(ApplicationEventSignal::SETUPED);

    co_await _starter->Start(StartChild(scope, "Start"));
    _dispatcher->Dispatch(ApplicationEventSignal::STARTED);
}

} // namespace Core
