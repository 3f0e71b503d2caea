/*
 * Declares the provider that turns the injected tutorial manager into a cheat list; injection must
 * come before the list is requested.
 */
#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"

namespace Game::Tutorial {

class TutorialCheatsProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override { in(_manager); }
    std::vector<CheatList> Cheats() override;

private:
    bool SetEnabled(bool enabled);

    Ref<TutorialManager> _manager;
};

} // namespace Game::Tutorial
