/*
 * Starts and restarts the game for a test and polls until a state or the input has settled.
 * Booting runs the start, then the fixture's hook, then the wait for the map, and rebooting quits
 * before it repeats that. Both fixtures pass their build's installers through `ForTest`, which
 * asks the virtual switches afresh at each call.
 */
#include "tests/kit/game/GameTest.h"

#include "app/Core.GameState/GameStateManager.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "main/admin/AdminInstallers.h"
#include "main/game/GameInstallers.h"
#include "shop/Game.Offers/OfferConfig.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"

namespace Kit {

using namespace Core;

namespace {

class TutorialSwitch final : public Installer {
public:
    explicit TutorialSwitch(bool on) : _on(on) {}
    void Install(Container&) override { Game::Tutorial::TutorialManager::SetEnabled(_on); }

private:
    bool _on;
};

/// An empty catalogue in place of the shipped one, unless the test has bound a catalogue of its own before.
class NoOffers final : public Installer {
public:
    void Install(Container& container) override {
        container.BindDefault<Game::Offers::OfferCatalog>(
            [] { return std::make_shared<Game::Offers::OfferCatalog>(); });
    }
};

} // namespace

Container& GameTest::CurrentContainer() {
    // Null while no scene container is set; the project's container answers then.
    Container* scene = ContainerContext::Instance().GetContainer();
    return scene ? *scene : ProjectContainer();
}

std::string_view GameTest::CurrentState() {
    return StateName(Get<IGameStateHolder>().CurrState());
}

void GameTest::WaitForState(std::string_view state, std::source_location place) {
    // Both must hold in the same poll, since the state's name may already match while the manager
    // is still changing.
    WaitUntil([&] { return CurrentState() == state && !Get<GameStateManager>().IsChanging(); }, Patience, place);
}

void GameTest::WaitForInput(std::source_location place) {
    WaitUntil([] { return Require(EventSystemContainer::Instance()).Counter() == 0; }, Patience, place);
}

void GameTest::Boot() {
    Start();
    BeforeFirstFrame();
    WaitForState(GameStates::Meta);
}

void GameTest::Reboot() {
    Quit();
    Boot();
}

Runtime::Installers GameTest::Installers() {
    return ForTest(Game::GameInstallers());
}

Runtime::Installers GameTest::ForTest(Runtime::Installers installers) const {
    installers.push_back(std::make_shared<TutorialSwitch>(WithTutorials()));
    if (!WithOffers()) {
        // Goes ahead of the build's installers, while the tutorial switch goes behind them. A
        // fixture that puts a catalogue of its own in front of the returned list still comes
        // before this one.
        installers.insert(installers.begin(), std::make_shared<NoOffers>());
    }
    return installers;
}

Runtime::Installers AdminGameTest::Installers() {
    return ForTest(Game::AdminInstallers());
}

} // namespace Kit
