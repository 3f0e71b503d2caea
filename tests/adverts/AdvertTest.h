/*
 * Shared ground for the advert tests: it boots the game, with the shipped placements or a test's
 * own, and wraps the steps of watching an advert and taking its reward. The helpers act on the
 * running game, so a boot has to come first. BootWith takes over the Arrange hook, and a test that
 * uses it cannot set a hook of its own beforehand.
 */
#pragma once

#include "adverts/Core.Advert/AdvertJournal.h"
#include "adverts/Core.Advert/AdvertSettings.h"
#include "economy/Core.Items/ItemManager.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "standins/Mediation/MediationStandIn.h"
#include "tests/kit/game/ServicesTest.h"

namespace Core::Advert {

class AdvertTest : public Kit::ServicesTest {
protected:
    /// With this list in place of the shipped placements.
    void BootWith(std::string placements) {
        Arrange = [this, placements] {
            const std::string config = R"({"ID": "AdvertConfig:Default",
                "RewardedAdUnit": {"_androidID": "r", "_androidName": "Video"},
                "InterstitialAdUnit": {"_androidID": "i"}, "BannerAdUnit": {"_androidID": "b"},
                "Placements": )" + placements +
                                       "}";
            // The remote copy and the local one get the same config, so the late arrival of remote
            // values changes nothing.
            Backend().Publish("AdvertConfig:Default", config);
            // The map starts before the remote values have arrived.
            Get<AdvertSettings>().Alter(Json::Deserialize<AdvertConfig>(config));
            Get<AdvertSettings>().Apply();
        };
        Boot();
    }

    void SetLevelsWon(int count) { Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(count); }
    // The id must exist. A test for a missing placement asks TryGetPlacement itself.
    IAdvertPlacement& Placement(const std::string& id) { return *Get<IAdvertManager>().TryGetPlacement(id); }
    AdvertJournalKeeper& Keeper() { return Get<AdvertJournalKeeper>(); }

    AdvertStatus StatusOf(const std::string& id) {
        AdvertStatus status{};
        Placement(id).IsReady(status);
        return status;
    }

    static Items::ItemReference Item(const std::string& name) { return Items::ItemReference("settings/items/" + name); }
    int Held(const std::string& name) { return Get<Items::ItemManager>().GetAmount(Item(name)); }
    // A failed ASSERT leaves only this helper, and the test goes on.
    void Give(Items::PackPtr pack) { ASSERT_TRUE(Get<Items::ItemManager>().Apply({std::move(pack), "test"})); }
    // A negative amount takes items away: Give("Timer", -Held("Timer")) leaves none.
    void Give(const std::string& name, int amount) { Give(Items::Consumable(Item(name), amount)); }

    void CloseAdvertAfter(double seconds) {
        WaitFor("TestAdvert");
        RunFor(seconds);
        Tap("TestAdvert/Close");
        WaitUntilGone("TestAdvert");
    }
    // Half a second beyond the advert's length, so that closing it counts as a full watch.
    void WatchToEnd() { CloseAdvertAfter(StandIns::MediationStandIn::AdvertSeconds + 0.5); }

    void CollectReward() {
        WaitForWindow("RewardScreen");
        RunFor(2);
        Tap("RewardScreen/Footer");
        WaitUntilGone("RewardScreen");
    }
};

} // namespace Core::Advert
