/*
 * Ties the clock's offset to a cheat panel whose texts are kept as fields, so that the panel and
 * the refresh loop work on the same objects.
 */
#pragma once

#include "app/Core.Cheats/CheatItems.h"
#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Game::Admin {

/// Moves the game's clock. The offset is kept in the profile.
class TimeCheatProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;
    // The loop starts here, whether or not the panel has been asked for.
    void OnInjected() override { KeepRefreshing().Forget(); }

    std::vector<CheatList> Cheats() override;

private:
    CheatItems Steps(int sign);
    void SetTimelapse(std::int64_t seconds);
    void Refresh();
    Task<> KeepRefreshing();

    Ref<IProfileManager> _profileManager;
    Ref<EventDispatcher> _dispatcher;

    // Created once and put into each panel that Cheats builds; a fresh text per panel would be out
    // of reach of Refresh.
    const std::shared_ptr<Cheats::Text> _gametime = Cheats::Make<Cheats::Text>("");
    const std::shared_ptr<Cheats::Text> _realtime = Cheats::Make<Cheats::Text>("");
    const std::shared_ptr<Cheats::Text> _timelapse = Cheats::Make<Cheats::Text>("");
};

} // namespace Game::Admin
