/*
 * Follows the banner through a running game: when it appears, how the safe area makes room for it,
 * what removes it and how often it loads.
 */
#include "engine/canvas/Canvas.h"
#include "interfaces/Core.Interface.Advert/IAdvertProvider.h"
#include "tests/adverts/AdvertTest.h"
#include "tests/kit/game/LevelPlayer.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Core::Advert {
namespace {

TEST_F(AdvertTest, TheBannerKeepsToItsStripLeavesForMarkedWindowsAndSparesOwnersOfNoAds) {
    Boot();
    // A new player sees no banner; it comes after 16 levels won and a reboot.
    EXPECT_FALSE(TryFind("TestBanner"));
    SetLevelsWon(16);
    Reboot();
    const float top = ScreenRectOf(WaitFor("TestBanner").GetRect()).Max().y;
    EXPECT_GT(top, 0);
    // The safe area must begin where the banner ends, to within one pixel.
    EXPECT_NEAR(UI::SafeArea::GetSafeArea().Min().y, top, 1);
    RunFor(3);
    // The lowest of the map's buttons stands on it.
    EXPECT_NEAR(ScreenRectOf(Find("BankTab").GetRect()).Min().y, top, 1);
    SaveCapture("banner-map");

    Tap("Settings");
    WaitForWindow("SettingsWindow");
    EXPECT_FALSE(TryFind("TestBanner"));
    PressKey(Key::Escape);
    WaitFor("TestBanner");
    EXPECT_FALSE(Get<IAdvertProvider>().AttachBanner(Placement("booster_timer"))) << "its revenue would be lost";

    Give(std::make_shared<Items::PermanentPack>(Item("NoAdverts"), Items::MakeStatus(true, true)));
    Kit::LevelPlayer(*this).Enter();
    EXPECT_FALSE(TryFind("TestBanner"));
    // Without a banner the strip is given back, and the safe area reaches the bottom edge again.
    EXPECT_EQ(UI::SafeArea::GetSafeArea().Min().y, 0);
}

TEST_F(AdvertTest, TheBannerIsCreatedOnceAndFollowsIntoALevel) {
    // Listed without requirements, so the banner needs no levels won.
    BootWith(R"([{"__type": "BannerPlacementConfig", "ID": "banner"}])");
    Kit::LevelPlayer(*this).Enter();
    WaitFor("TestBanner");
    RunFor(2);
    SaveCapture("banner-level");
    EXPECT_GT(UI::SafeArea::GetSafeArea().Min().y, 0);
    // A second load event would mean that entering the level had created the banner again.
    EXPECT_EQ(std::ranges::count_if(Events("advert_load"),
                                    [](const Properties& load) { return load["param_str_a"].ToString() == "banner"; }),
              1);
}

} // namespace
} // namespace Core::Advert
