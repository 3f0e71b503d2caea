#pragma once

#include "app/Core.Launcher/IGameStarter.h"
#include "app/Core.Setup/ISetupManager.h"
#include "engine/scene/Entity.h"

namespace Core {

/// Takes the game from the splash screen to its main state, and for the rest of the run puts what happens to the
/// application on the bus.
class Bootstrapper final : public Component {
    ENGINE_TYPE(Bootstrapper, Component)

    void Describe(Fields& field) override { field("_splashScreen", _splashScreen); }
    void Inject(Injector& in) override;
    void OnInjected() override;

private:
    void OnCreate() override;
    void OnStart() override { StartGame().Forget(); }

    void Relay(Signal<>& notice, std::string_view signal);
    Task<> StartGame();

    Ref<EventDispatcher> _dispatcher;
    Ref<IGameStarter> _starter;
    Ref<ISetupManager> _setupManager;
    Ref<IDiagnostics> _diagnostics;
    Ref<Entity> _splashScreen;
    std::string _sessionGUID;
};

} // namespace Core
