#include "app/Game.Common/CameraManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "meta/Game.Saga/SagaSettings.h"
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

class DistrictPictureTest : public Kit::OnEachShape<Kit::ServicesTest> {};

// Each district's picture fills the whole screen: on a screen wider than the picture its mirrored copies carry it on
// past either side, and on a screen taller than 9:16 its sky runs on past the top, behind the notch and the top bar.
TEST_P(DistrictPictureTest, EachDistrictsPictureFillsTheScreen) {
    Boot();
    const int districts = static_cast<int>(Get<Game::Saga::SagaSettings>().Biomes.size());
    ASSERT_EQ(districts, 4);
    for (int district = 0; district < districts; ++district) {
        Record<Game::Saga::SagaProfile>().SetBiomeIndex(district);
        Reboot();
        RunFor(1);
        const Camera& city = Get<Game::CameraManager>().GameplayCamera();
        std::vector<Rect> pictures;
        for (const char* part : {"Backdrop", "Behind", "Beyond", "Above"}) {
            if (const Entity* entity = TryFind(part); entity && entity->GetComponent<SpriteRenderer>()) {
                const Rect bounds = entity->GetComponent<SpriteRenderer>()->Bounds();
                const Vec3 low = city.WorldToScreenPoint(Vec3(bounds.Min(), 0));
                const Vec3 high = city.WorldToScreenPoint(Vec3(bounds.Max(), 0));
                pictures.push_back(Rect::FromCorners(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))));
            }
        }
        // The middle of every fourth pixel across and up, and of the last row and column.
        const Vec2 screen = city.PixelSize();
        const auto every4th = [](float extent) {
            const int size = static_cast<int>(extent);
            std::vector<float> centres;
            for (int pixel = 0; pixel < size; pixel = pixel + 4 < size || pixel == size - 1 ? pixel + 4 : size - 1) {
                centres.push_back(static_cast<float>(pixel) + 0.5F);
            }
            return centres;
        };
        std::vector<Vec2> bare;
        for (const float y : every4th(screen.y)) {
            for (const float x : every4th(screen.x)) {
                if (std::ranges::none_of(pictures, [&](const Rect& picture) { return picture.Contains({x, y}); })) {
                    bare.emplace_back(x, y);
                }
            }
        }
        EXPECT_TRUE(bare.empty()) << "district " << district << ": " << bare.size() << " bare points, the first at ("
                                  << bare.front().x << ", " << bare.front().y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DistrictPictureTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "ar"},
                                         ScreenShape{"Tall", {540, 1260}, 0, "en"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ja"}),
                         testing::PrintToStringParamName());

} // namespace
