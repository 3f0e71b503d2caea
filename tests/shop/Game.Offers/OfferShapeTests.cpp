#include "app/Game.Common/CameraManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/PngPixels.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/View/BiomeView.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "shop/Game.Offers/UI/OfferWidget.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/shop/ShippedOfferTest.h"

namespace {

using namespace Engine;

using Kit::ScreenShape;

/// The part of a sprite's bounds that it paints, in world units: a building's picture leaves room above it for its
/// later stages.
Rect PaintedBounds(const SpriteRenderer& renderer) {
    const Sprite& sprite = Require(renderer.GetSprite());
    const PngPixels pixels(sprite.GetTexture()->File());
    const Rect uv = sprite.Uv();
    const int left = int(uv.x * float(pixels.Width()));
    const int bottom = int(uv.y * float(pixels.Height()));
    const int width = int(uv.width * float(pixels.Width()));
    const int height = int(uv.height * float(pixels.Height()));
    Vec2 low(1);
    Vec2 high(0);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::size_t at =
                (std::size_t(bottom + row) * std::size_t(pixels.Width()) + std::size_t(left + column)) * 4;
            if (pixels.Bytes()[at + 3] > 64) {
                const Vec2 place(float(column) / float(width), float(row) / float(height));
                low = glm::min(low, place);
                high = glm::max(high, place);
            }
        }
    }
    const Rect bounds = renderer.Bounds();
    return Rect::FromCorners(bounds.Min() + low * bounds.Size(), bounds.Min() + high * bounds.Size());
}

class OfferShapeTest : public Kit::OnEachShape<Kit::ShippedOfferTest> {
protected:
    void Look(std::string_view screen, std::string_view picture) {
        SaveCapture(fmt::format("offer-{}-{}", GetParam().Name, picture));
        ExpectButtonsWithinReach(Find(screen));
    }
};

TEST_P(OfferShapeTest, TheWindowsWidgetsAndShopCardKeepTheirButtonsWithinReach) {
    Boot();
    for (const char* type : {"StarterOffer", "BoostersOffer", "VideoOffer"}) {
        const auto offer = Produce(type);
        const std::string window = std::string(type, std::string_view(type).find("Offer")) + "Window";
        Display(offer, window);
        Look(window + "/Frame", window);
        // Arabic reads a product from the right: what it gives first, then its price.
        EXPECT_EQ(ScreenPointOf(Find(window + "/Products/RewardEntry")).x >
                      ScreenPointOf(Find(window + "/Products/Buy")).x,
                  std::string_view(GetParam().Language) == "ar")
            << window;
        ExpectTextsAndPicturesReadable(Find(window));
        ExpectTextsApart(Find(window));
        PressKey(Key::Escape);
        WaitUntilGone(window);
    }
    Produce("TreasureOffer");
    RunFor(1);
    Look("MetaHUD/Offers", "widgets");
    OpenShop();
    RunFor(1);
    Look("Offers/BankOfferCard", "shop");
}

TEST_P(OfferShapeTest, EveryLiveOffersWidgetStandsClearOfTheMapsButtonsItsBuildingsAndTheOtherWidgets) {
    Boot();
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
    Reboot();
    for (const char* type : {"TreasureOffer", "StarterOffer", "BoostersOffer", "coin_chest", "VideoOffer"}) {
        Produce(type);
    }
    // Some offers show their windows as they come.
    for (int window = 0; window < 5 && TryFind("Frame"); ++window) {
        WaitForInput();
        PressKey(Key::Escape);
        RunFor(1);
    }
    RunFor(1);
    // A key pressed once too often asks whether to leave the game, and that prompt would hide the map.
    EXPECT_FALSE(TryFind("QuitWindow"));
    SaveCapture(fmt::format("offer-{}-all-widgets", GetParam().Name));
    std::vector<std::pair<std::string, Rect>> taken;
    for (const auto& [index, widget] : Get<Game::Saga::SagaViewManager>().UpgradeWidgets()) {
        taken.emplace_back(widget->Owner().PathInScene(), ScreenRectOf(widget->Owner().GetRect()));
    }
    for (const char* path : {"PlayButton", "CollectButton", "BiomeProgress", "CoinWidget", "Settings"}) {
        taken.emplace_back(path, ScreenRectOf(Find(path).GetRect()));
    }
    const Camera& city = Get<Game::CameraManager>().GameplayCamera();
    for (const Ref<Game::Saga::BuildingHolder>& holder :
         Get<Game::Saga::SagaViewManager>().GetBiomeView().BuildingHolders()) {
        const Rect bounds = PaintedBounds(Require(holder->Owner().GetComponentInChildren<SpriteRenderer>()));
        const Vec3 low = city.WorldToScreenPoint(Vec3(bounds.Min(), 0));
        const Vec3 high = city.WorldToScreenPoint(Vec3(bounds.Max(), 0));
        taken.emplace_back(holder->Owner().PathInScene(), Rect::FromCorners(Vec2(low), Vec2(high)));
    }
    const auto widgets = Find("MetaHUD/Offers").GetComponentsInChildren<Game::Offers::OfferWidget>();
    ASSERT_EQ(widgets.size(), 5u);
    ExpectButtonsWithinReach(Find("MetaHUD/Offers"));
    for (const auto& widget : widgets) {
        const Rect area = ScreenRectOf(widget->Owner().GetRect());
        for (const auto& [name, other] : taken) {
            EXPECT_FALSE(area.Overlaps(other)) << widget->Owner().PathInScene() << " covers " << name;
        }
        taken.emplace_back(widget->Owner().PathInScene(), area);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OfferShapeTest,
    testing::Values(ScreenShape{"Phone", {540, 960}, 0, "en"}, ScreenShape{"PhoneArabic", {540, 960}, 0, "ar"},
                    ScreenShape{"Notched", {411, 960}, 44, "de"}, ScreenShape{"Tall", {540, 1260}, 0, "en"},
                    ScreenShape{"TallArabic", {540, 1260}, 0, "ar"}, ScreenShape{"Tablet", {720, 960}, 0, "ar"},
                    ScreenShape{"TabletEnglish", {720, 960}, 0, "en"}),
    testing::PrintToStringParamName());

} // namespace
