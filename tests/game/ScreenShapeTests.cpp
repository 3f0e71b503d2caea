/*
 * Boots the game on screens of several sizes and languages, plays it to a given window and
 * measures there, in screen pixels, where the layout has landed. Four suites share that path: one
 * asks that buttons are within reach, one that no tall band of the screen is empty, one that the
 * win and loss cards sit inside the safe area and in the middle of their room, one that the city's
 * picture leaves no point bare. Canvas entities give their screen rectangle directly, while
 * sprites in the world go through the gameplay camera first. Changes to a saved record are mostly
 * followed by a reboot, and waits come before measurements, so that what is measured has appeared.
 */
#include "app/Game.Common/CameraManager.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "economy/Core.Rewards/UI/RewardScreenModel.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreProfile.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "meta/Game.Saga/SagaSettings.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Engine;

namespace {

using Kit::ScreenShape;

// Captures carry the shape's name after a prefix of their own suite, here "shape-", in the others
// "band-" or "card-". That keeps pictures of the same window on the same shape apart, since
// several suites have a "Phone" and show "WinWindow".
class ScreenShapeTest : public Kit::OnEachShape<Kit::ServicesTest> {
protected:
    // Hides the inherited method of the same name, so the call inside has to be qualified to reach
    // the one that takes the found entity. The capture is saved first, so there is a picture to
    // look at even when the check fails.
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
    // The window has to be gone before the level is entered, or it would still lie over what the
    // next steps use.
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
    // The level goes into the record while the game runs, and the reboot then starts the game with
    // it, so the map is judged as a player at level 12 finds it.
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

/// The tallest stretch of the screen's rows that none of the pieces reaches, in pixels.
float TallestBareBand(std::vector<Rect> pieces, float screenHeight) {
    // Sorted by lower edge, one pass from the bottom up is enough. Pieces at 0 to 100, 90 to 300
    // and 500 to 900 on a height of 960 give gaps of 0, -10 and 200, then 60 at the top, so the
    // answer is 200. Without pieces the whole height is bare.
    std::ranges::sort(pieces, {}, [](const Rect& piece) { return piece.Min().y; });
    float tallest = 0;
    float reached = 0;
    for (const Rect& piece : pieces) {
        tallest = std::max(tallest, piece.Min().y - reached);
        // The highest edge so far, not that of the last piece: after 0 to 500 and 100 to 200, a
        // piece that starts at 510 leaves a gap of 10, not 310.
        reached = std::max(reached, piece.Max().y);
    }
    return std::max(tallest, screenHeight - reached);
}

class BareBandTest : public Kit::OnEachShape<Kit::ServicesTest> {
protected:
    static Rect ScreenRect(std::string_view path) { return ScreenRectOf(Find(path).GetRect()); }

    // The sprites of the city stand in world units, so two opposite corners are projected through
    // the gameplay camera. The smaller and larger coordinates are then picked on each axis, which
    // keeps the rectangle the right way round however the camera maps them.
    Rect ScreenRectOfWorld(const Rect& world) {
        const Camera& city = Get<Game::CameraManager>().GameplayCamera();
        const Vec3 low = city.WorldToScreenPoint(Vec3(world.Min(), 0));
        const Vec3 high = city.WorldToScreenPoint(Vec3(world.Max(), 0));
        return Rect::FromCorners(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
    }

    /// No stretch of the screen taller than a tenth of it, or than the bands that 9:16 has, is left without anything.
    void ExpectNoBareBand(std::string_view screen, const std::vector<Rect>& pieces, float most) {
        SaveCapture(fmt::format("band-{}-{}", GetParam().Name, screen));
        const float height = static_cast<float>(GetParam().Size.y);
        EXPECT_LE(TallestBareBand(pieces, height), most * height) << screen;
    }
};

// A screen taller than 9:16 gives its room to what it shows, rather than to bands above and below a 9:16 layout.
TEST_P(BareBandTest, TheMapTheWinCardAndTheRewardsFillATallScreen) {
    Boot();
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
    Reboot();
    RunFor(2);
    // Between the district's header, with the row kept for offers under it, and the road over the play button stands
    // the city.
    std::vector<Rect> map{ScreenRect("MetaHUD/Top"), ScreenRect("BiomeProgress"), ScreenRect("MetaHUD/Offers"),
                          ScreenRect("PlayButton"), ScreenRect("MetaHUD/Menu")};
    for (const char* plot : {"Plot0", "Plot1", "Plot2", "Plot3", "Truck"}) {
        // Each sprite is added by itself rather than one box around the plot, so empty rows
        // between the sprites of a plot still count as bare.
        for (const auto& sprite : Find(plot).GetComponentsInChildren<SpriteRenderer>()) {
            map.push_back(ScreenRectOfWorld(sprite.Lock()->Bounds()));
        }
    }
    ExpectNoBareBand("map", map, 0.15f);
    // The first win's card and the appraiser under it, below the level's counters.
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(0);
    Reboot();
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    WaitFor("WinWindow/Hint");
    RunFor(2);
    // A function rather than a list, because the card is measured twice, with the appraiser's
    // remark up and again once the claim button is there, and the rectangles may have moved in
    // between.
    const auto card = [] {
        return std::vector<Rect>{ScreenRect("CoreHUD/Top"), ScreenRect("WinWindow/Frame"),
                                 ScreenRect("WinWindow/Hint/Bubble"), ScreenRect("WinWindow/Hint/Appraiser")};
    };
    ExpectNoBareBand("win-remark", card(), 0.15f);
    Tap(WaitFor("WinWindow"));
    WaitFor("WinWindow/Claim");
    RunFor(1);
    ExpectNoBareBand("win", card(), 0.15f);
    player.LeaveWinWindow();

    Core::Items::Packs packs{Core::Items::Consumable(Core::Items::ItemReference("settings/items/Coin"), 200),
                             Core::Items::Consumable(Core::Items::ItemReference("settings/items/Gem"), 15)};
    const Core::Rewards::RewardModel model(
        Core::Rewards::RewardModel::RewardList{std::make_shared<Core::Rewards::Reward>(packs)}, "test");
    Get<Core::Rewards::RewardManager>().StoreAndApply(
        model, std::make_shared<Core::Rewards::RewardScreenModel>(model.Rewards));
    WaitFor("RewardEntry");
    WaitForInput();
    RunFor(1);
    std::vector<Rect> rewards{ScreenRect("RewardScreen/Header"), ScreenRect("RewardScreen/Rays")};
    // These two texts may be absent. One that is missing adds no rectangle, so its rows have to be
    // covered by something else or count as bare.
    for (const char* text : {"RewardScreen/Notice", "RewardScreen/Footer"}) {
        if (Entity* shown = TryFind(text)) {
            rewards.push_back(ScreenRectOf(shown->GetRect()));
        }
    }
    for (const auto& entry : Scene::Current().FindComponents<Core::Rewards::RewardEntryView>()) {
        rewards.push_back(ScreenRectOf(entry->Owner().GetRect()));
    }
    ExpectNoBareBand("rewards", rewards, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BareBandTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "en"},
                                         ScreenShape{"Tall", {540, 1260}, 0, "en"},
                                         ScreenShape{"TallArabic", {540, 1260}, 0, "ar"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ja"}),
                         testing::PrintToStringParamName());

class ResultCardTest : public Kit::OnEachShape<Kit::ServicesTest> {
protected:
    static Rect ScreenRect(std::string_view path) { return ScreenRectOf(Find(path).GetRect()); }
    static std::string Span(const Rect& rect) {
        return fmt::format("({}, {}) to ({}, {})", rect.Min().x, rect.Min().y, rect.Max().x, rect.Max().y);
    }

    /// The card and each of its buttons keep a margin inside the safe area on every side.
    void ExpectWithinTheSafeArea(std::string_view card) {
        SaveCapture(fmt::format("card-{}-{}", GetParam().Name, card));
        const Rect safe = Platform::Current().Screen.SafeArea();
        // The margin is taken from the width and used on all four sides, so it is the same number
        // of pixels everywhere: 8.1 for a safe area 540 wide.
        const float margin = 0.015f * safe.width;
        const Rect inner = Rect::FromCorners(safe.Min() + margin, safe.Max() - margin);
        std::vector<std::pair<std::string, Rect>> parts{{"Frame", ScreenRect(fmt::format("{}/Frame", card))}};
        for (const auto& button : Find(card).GetComponentsInChildren<Button>()) {
            // A button named Veil is not held to the margin; every other button under the card is,
            // and is listed by its path so that a failure tells which one strays.
            if (button->Owner().Name() != "Veil") {
                parts.emplace_back(button->Owner().PathInScene(), ScreenRectOf(button->Owner().GetRect()));
            }
        }
        for (const auto& [name, part] : parts) {
            // The rectangles are upright, so a part lies inside as soon as its lowest and highest
            // corners do.
            EXPECT_TRUE(inner.Contains(part.Min()) && inner.Contains(part.Max()))
                << name << " runs from " << Span(part) << ", the safe area less its margin from " << Span(inner);
        }
    }

    /// Without the appraiser under it, the card with its ribbon stands in the middle of the room between the level's
    /// counters and the foot of the safe area.
    void ExpectCentredUnderTheCounters(std::string_view card) {
        // The ribbon is joined to the frame, so whatever part of it reaches past the frame counts
        // towards the card's height.
        const Rect frame = ScreenRect(fmt::format("{}/Frame", card)).Union(ScreenRect(fmt::format("{}/Ribbon", card)));
        const float above = ScreenRect("CoreHUD/Top").Min().y - frame.Max().y;
        const float below = frame.Min().y - Platform::Current().Screen.SafeArea().Min().y;
        // Screen y grows upwards, so both distances are positive while the card stands clear of
        // the counters and the foot. They may differ by a fiftieth of the height, 19.2 pixels on
        // 960: 100 above and 115 below pass, 100 and 125 do not.
        EXPECT_NEAR(above, below, 0.02f * static_cast<float>(GetParam().Size.y))
            << card << ": " << above << " px above it, " << below << " px below";
    }
};

TEST_P(ResultCardTest, AWinsAndALossesCardsStandWithinTheScreenAndInTheMiddleOfTheirRoom) {
    Boot();
    Get<Game::Progression::IProgressionManager>().ForceChangeCurrentLevel(14, true);
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    WaitFor("WinWindow/Claim");
    RunFor(2);
    ExpectWithinTheSafeArea("WinWindow");
    ExpectCentredUnderTheCounters("WinWindow");
    player.LeaveWinWindow();

    // A player's first loss has the appraiser offer a free revive under the card; a later one has the card alone.
    Record<Game::CoreKernel::TintroveCore::TintroveCoreProfile>().SetLoseFreeRevived(true);
    player.Enter();
    // The loss comes from the clock: the timer is started and left with a hundredth of a second,
    // which runs out during the wait for the window.
    Get<Game::CoreKernel::TintroveCore::GameplayManager>().StartTimer();
    player.Level().SetTime(0.01f);
    WaitFor("LoseWindow/Close");
    RunFor(2);
    ExpectWithinTheSafeArea("LoseWindow");
    ExpectCentredUnderTheCounters("LoseWindow");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultCardTest,
                         testing::ValuesIn(Kit::PhonesBothWaysAnd({ScreenShape{"Notched", {411, 960}, 44, "en"},
                                                                   ScreenShape{"NotchedArabic", {411, 960}, 44, "ar"},
                                                                   ScreenShape{"Tablet", {720, 960}, 0, "en"}})),
                         testing::PrintToStringParamName());

// Adds nothing to the fixture, but as a type of its own it gets its own list of shapes.
class DistrictPictureTest : public Kit::OnEachShape<Kit::ServicesTest> {};

// Each district's picture fills the whole screen: on a screen wider than the picture its mirrored copies carry it on
// past either side, and on a screen taller than 9:16 its sky runs on past the top, behind the notch and the top bar.
TEST_P(DistrictPictureTest, EachDistrictsPictureFillsTheScreen) {
    Boot();
    const int districts = static_cast<int>(Get<Game::Saga::SagaSettings>().Biomes.size());
    // Stops the test when the count differs; with an empty list the loop below would check nothing
    // and still pass.
    ASSERT_EQ(districts, 4);
    for (int district = 0; district < districts; ++district) {
        Record<Game::Saga::SagaProfile>().SetBiomeIndex(district);
        Reboot();
        RunFor(1);
        // Looked up again after each reboot, as is everything measured below, so nothing is kept
        // from the district before.
        const Camera& city = Get<Game::CameraManager>().GameplayCamera();
        std::vector<Rect> pictures;
        for (const char* part : {"Backdrop", "Behind", "Beyond", "Above"}) {
            // A part that is absent or has no sprite is passed over. That is no failure in itself,
            // since what counts is whether the remaining pictures cover every point.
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
            // Steps by 4 but still lands on the last pixel: a size of 10 gives 0, 4, 8 and 9, then
            // 13 ends the loop. Without that extra stop a gap along the far edge could slip
            // through.
            for (int pixel = 0; pixel < size; pixel = pixel + 4 < size || pixel == size - 1 ? pixel + 4 : size - 1) {
                centres.push_back(static_cast<float>(pixel) + 0.5F);
            }
            return centres;
        };
        std::vector<Vec2> bare;
        // A view of 540 by 960 gives 136 columns and 241 rows, 32776 points. Rows run on the
        // outside from y 0, so the first bare point is the leftmost one in the lowest bare row.
        for (const float y : every4th(screen.y)) {
            for (const float x : every4th(screen.x)) {
                if (std::ranges::none_of(pictures, [&](const Rect& picture) { return picture.Contains({x, y}); })) {
                    bare.emplace_back(x, y);
                }
            }
        }
        // The message is put together only when the expectation fails, so the first bare point is
        // read only when there is one.
        EXPECT_TRUE(bare.empty()) << "district " << district << ": " << bare.size() << " bare points, the first at ("
                                  << bare.front().x << ", " << bare.front().y << ")";
    }
}

// Phone is exactly 9:16, Tall and Notched are taller and Tablet is wider, so both the sky above
// and the copies at the sides are put to the test.
INSTANTIATE_TEST_SUITE_P(Shapes, DistrictPictureTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "ar"},
                                         ScreenShape{"Tall", {540, 1260}, 0, "en"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ja"}),
                         testing::PrintToStringParamName());

} // namespace
