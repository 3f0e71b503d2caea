#pragma once

#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "tests/kit/EngineTest.h"

namespace Kit {

/// Boots the real game, headless. A test begins on the map, with the loading screen gone.
class GameTest : public EngineTest {
public:
    /// A service of the current scene, or else of the project.
    template <class T>
    T& Get() {
        return *CurrentContainer().Resolve<T>();
    }

    template <class TRecord>
    TRecord& Record() {
        return *Get<Core::IProfileManager>().Get<TRecord>();
    }

    Engine::Container& CurrentContainer();
    std::string_view CurrentState();
    /// Until that state has been entered and its transition has hidden.
    void WaitForState(std::string_view state, std::source_location place = std::source_location::current());
    /// Until nothing blocks input, as an opening window does.
    void WaitForInput(std::source_location place = std::source_location::current());

    /// Starts the game and waits for the map.
    void Boot();
    /// Quits as a player would, and boots on the same data folder.
    void Reboot();

protected:
    void SetUp() override { Boot(); }
    /// An override may add installers of its own; to replace a service, it binds one `WhenInjectedInto` its user.
    Engine::Runtime::Installers Installers() override;
    /// Runs in each `Boot`, when the services are bound and no frame has run: the moment to set up the stand-ins.
    virtual void BeforeFirstFrame() {}
    /// Asked at every start. Most tests are about a player who needs none.
    virtual bool WithTutorials() const { return false; }
    /// Whether the shipped offers take part; without them no offer is registered, unless the fixture binds a catalogue
    /// of its own.
    virtual bool WithOffers() const { return false; }
    /// Adds what makes a build's installers obey the fixture.
    Engine::Runtime::Installers ForTest(Engine::Runtime::Installers installers) const;
};

/// The same for the admin build.
class AdminGameTest : public GameTest {
protected:
    Engine::Runtime::Installers Installers() override;
};

} // namespace Kit
