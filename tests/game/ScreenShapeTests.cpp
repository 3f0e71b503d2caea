#include "engine/platform/Platform.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Engine;

namespace {

using Kit::ScreenShape;

class ScreenShapeTest : public Kit::OnEachShape<Kit::ServicesTest> {
protected:
    void ExpectButtonsWithinReach(std::string_view screen) {
        SaveCapture(fmt::format("shape-{}-{}", GetParam().Name, screen));
        ServicesTest::ExpectButtonsWithinReach(Find(screen));
    }
};

TEST_P(ScreenShapeTest, TheButtonsOfTheMapAWindowAndALevelKeepClearOfTheEdgesAndTheNotch) {
    Boot();
    RunFor(1);
    ExpectButtonsWithinReach("MetaHUD");

    Tap("MetaHUD/Settings");
    WaitForWindow("SettingsWindow");
    ExpectButtonsWithinReach("Frame");
    PressKey(Key::Escape);
    WaitUntilGone("SettingsWindow");

    Kit::LevelPlayer player(*this);
    player.Enter();
    RunFor(1);
    ExpectButtonsWithinReach("CoreHUD");

    // Its button comes in once the appraiser has had his say, so only its picture is judged.
    player.PlayToEnd();
    WaitFor("WinWindow");
    RunFor(4);
    SaveCapture(fmt::format("shape-{}-WinWindow", GetParam().Name));
}

TEST_P(ScreenShapeTest, ThePlayerFurtherOnFindsTheCityTheShopAndTheAuctionInReach) {
    Boot();
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
    Reboot();
    RunFor(1);
    ExpectButtonsWithinReach("MetaHUD");

    // The shop scrolls, so only its picture is judged.
    Tap("BankTab");
    WaitForWindow("BankWindow", fmt::format("shape-{}-BankWindow", GetParam().Name));

    Tap("AuctionTab");
    WaitForWindow("AuctionWindow");
    ExpectButtonsWithinReach("AuctionWindow");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "ar"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ja"}),
                         testing::PrintToStringParamName());

} // namespace
