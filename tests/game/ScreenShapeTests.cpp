#include "app/Game.Common/CameraManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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

// A screen wider than the district's picture shows its mirrored copies on either side, with no gap between them.
TEST_P(ScreenShapeTest, TheDistrictsPictureReachesBothSidesOfTheScreen) {
    Boot();
    RunFor(1);
    const Camera& city = Get<Game::CameraManager>().GameplayCamera();
    std::vector<std::pair<float, float>> spans;
    for (const char* part : {"Backdrop", "Behind", "Beyond"}) {
        const Rect bounds = Find<SpriteRenderer>(part).Bounds();
        spans.emplace_back(city.WorldToScreenPoint(Vec3(bounds.Min(), 0)).x,
                           city.WorldToScreenPoint(Vec3(bounds.Max(), 0)).x);
    }
    std::ranges::sort(spans);
    float covered = 0;
    for (const auto& [left, right] : spans) {
        if (left <= covered) {
            covered = std::max(covered, right);
        }
    }
    EXPECT_GE(covered, city.PixelSize().x);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "ar"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ja"}),
                         testing::PrintToStringParamName());

} // namespace
