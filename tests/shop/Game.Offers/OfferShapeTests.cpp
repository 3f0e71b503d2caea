#include "engine/platform/Platform.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "shop/Game.Offers/UI/OfferWidget.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/shop/ShippedOfferTest.h"

namespace {

using namespace Engine;

using Kit::ScreenShape;

class OfferShapeTest : public Kit::ShippedOfferTest, public testing::WithParamInterface<ScreenShape> {
protected:
    void Configure(Platform& platform) override {
        ShippedOfferTest::Configure(platform);
        GetParam().ApplyTo(platform);
    }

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

TEST_P(OfferShapeTest, EveryLiveOffersWidgetStandsClearOfTheMapsButtons) {
    Boot();
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
    Reboot();
    for (const char* type : {"TreasureOffer", "StarterOffer", "BoostersOffer", "coin_chest", "VideoOffer"}) {
        Produce(type);
    }
    RunFor(1);
    SaveCapture(fmt::format("offer-{}-all-widgets", GetParam().Name));
    std::vector<Ref<Entity>> buttons;
    for (const auto& [index, widget] : Get<Game::Saga::SagaViewManager>().UpgradeWidgets()) {
        buttons.emplace_back(widget->Owner());
    }
    for (const char* path : {"PlayButton", "CollectButton", "BiomeProgress", "CoinWidget", "Settings"}) {
        buttons.emplace_back(Find(path));
    }
    const auto widgets = Find("MetaHUD/Offers").GetComponentsInChildren<Game::Offers::OfferWidget>();
    ASSERT_EQ(widgets.size(), 5u);
    ExpectButtonsWithinReach(Find("MetaHUD/Offers"));
    for (const auto& widget : widgets) {
        const Rect area = ScreenRectOf(widget->Owner().GetRect());
        for (const Ref<Entity>& button : buttons) {
            EXPECT_FALSE(area.Overlaps(ScreenRectOf(button->GetRect())))
                << widget->Owner().PathInScene() << " covers " << button->PathInScene();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfferShapeTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "en"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ar"}),
                         testing::PrintToStringParamName());

} // namespace
