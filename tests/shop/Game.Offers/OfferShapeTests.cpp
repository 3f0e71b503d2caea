#include "app/Game.Common/CameraManager.h"
#include "economy/Core.Items.UI/PackView.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Raycaster.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/PngPixels.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "foundation/Core.Common/TimeText.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/SagaSettings.h"
#include "meta/Game.Saga/View/BiomeView.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "shop/Game.Offers/UI/OfferWidget.h"
#include "tests/kit/game/Amounts.h"
#include "tests/kit/game/Covers.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/shop/ShippedOfferTest.h"
#include "ui/Core.Localization/LocalizationManager.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace {

using namespace Engine;

using Kit::ScreenShape;

/// The least that the screens' rules allow, in canvas units: the height of body text, and the width and the height of
/// what takes a tap.
constexpr float SmallestText = 44;
constexpr float SmallestTapArea = 150;

/// What an offer's clock shows at its widest, in every language: two units, each with two figures where they can have
/// them.
constexpr std::array<std::int64_t, 6> LongestTimes = {
    29 * 86400 + 23 * 3600, 9 * 86400 + 23 * 3600, 23 * 3600 + 59 * 60, 9 * 3600 + 59 * 60, 59 * 60 + 59, 59};

/// The part of a sprite's bounds that it paints, in world units: a building's picture leaves room above it for its
/// later stages. Each texture's pixels are read once.
class PaintedBounds {
public:
    Rect Of(const SpriteRenderer& renderer) {
        const Sprite& sprite = Require(renderer.GetSprite());
        const auto& [low, high] = Painted(sprite);
        const Rect bounds = renderer.Bounds();
        return Rect::FromCorners(bounds.Min() + low * bounds.Size(), bounds.Min() + high * bounds.Size());
    }

private:
    /// Where the opaque pixels lie, as fractions of the sprite.
    std::pair<Vec2, Vec2> Painted(const Sprite& sprite) {
        const std::filesystem::path& file = sprite.GetTexture()->File();
        auto found = _textures.find(file);
        if (found == _textures.end()) {
            found = _textures.emplace(file, std::make_unique<PngPixels>(file)).first;
        }
        const PngPixels& pixels = *found->second;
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
        return {low, high};
    }

    std::map<std::filesystem::path, std::unique_ptr<PngPixels>> _textures;
};

/// Screen pixels for each canvas unit.
float PixelsPerUnit(const Entity& entity) {
    return Require(entity.GetComponentInParents<Canvas>()).Root().ScaleFactor();
}

/// The size at which the label is drawn, in canvas units.
float DrawnSize(Label& label) {
    const RectTransform& rect = label.Owner().GetRect();
    const float pixelsPerLocal = ScreenRectOf(rect).height / rect.LocalRect().height;
    return label.FontSize() * pixelsPerLocal / PixelsPerUnit(label.Owner());
}

/// Amounts that stand side by side, such as "1 500" and "15 000", read as two, and the room is not won by shrinking
/// them past the least size of text.
void ExpectAmountsReadApart(const Entity& row) {
    for (const auto& label : row.GetComponentsInChildren<Label>()) {
        if (!label->Layout().Quads.empty()) {
            EXPECT_GE(DrawnSize(*label), SmallestText - 0.01F) << row.PathInScene() << ": " << label->Text();
        }
    }
    EXPECT_THAT(Kit::AmountsReadAsOne(row), testing::IsEmpty());
}

/// How far the pointer can stray from the button's middle, across and up and down, and still press it; in canvas
/// units, to a small part of a pixel. Whatever lies over the button cuts it short.
Vec2 TapArea(const Button& button) {
    const auto presses = [&](Vec2 point) {
        const auto hits = Raycaster::CastAll(point);
        const Button* pressed = hits.empty() ? nullptr : hits.front().Target->GetComponentInParents<Button>();
        return pressed == &button;
    };
    const Vec2 middle = Kit::EngineTest::ScreenPointOf(button.Owner());
    const Vec2i size = Platform::Current().Screen.Size;
    const float screen = float(std::max(size.x, size.y));
    Vec2 reach(0);
    for (int axis = 0; axis < 2; ++axis) {
        for (const float way : {-1.0F, 1.0F}) {
            Vec2 step(0);
            step[axis] = way;
            if (!presses(middle)) {
                continue;
            }
            float inside = 0;
            while (inside < screen && presses(middle + step * (inside + 1))) {
                ++inside;
            }
            for (float part = 0.5F; part > 1.0F / 64; part /= 2) {
                if (presses(middle + step * (inside + part))) {
                    inside += part;
                }
            }
            reach[axis] += inside;
        }
    }
    return reach / PixelsPerUnit(button.Owner());
}

class OfferShapeTest : public Kit::OnEachShape<Kit::ShippedOfferTest> {
protected:
    struct BuildingLook {
        std::size_t plot;
        std::string name;
        Rect area;
    };

    void Look(std::string_view screen, std::string_view picture) {
        SaveCapture(fmt::format("offer-{}-{}", GetParam().Name, picture));
        ExpectButtonsWithinReach(Find(screen));
    }

    /// From the twelfth level on, with every offer of the catalogue live and the windows that some show as they come
    /// closed again.
    std::vector<Ref<Game::Offers::OfferWidget>> EveryOfferLive() {
        Boot();
        Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
        Reboot();
        const auto controllers = Offers().Controllers();
        EXPECT_EQ(controllers.size(), Get<Game::Offers::OfferCatalog>().Offers.size());
        for (const auto& controller : controllers) {
            Produce(controller->Config()->Type());
        }
        for (std::size_t window = 0; window < controllers.size() && TryFind("Frame"); ++window) {
            WaitForInput();
            PressKey(Key::Escape);
            RunFor(1);
        }
        RunFor(1);
        // A key pressed once too often asks whether to leave the game, and that prompt would hide the map.
        EXPECT_FALSE(TryFind("QuitWindow"));
        const auto widgets = Find("MetaHUD/Offers").GetComponentsInChildren<Game::Offers::OfferWidget>();
        EXPECT_EQ(widgets.size(), controllers.size());
        return widgets;
    }

    /// Where on the screen each look of every district's buildings would paint, stood on its plot: any of them may be
    /// what the map shows.
    std::vector<BuildingLook> EveryLookOfEveryBuilding() {
        std::vector<BuildingLook> looks;
        const Camera& city = Get<Game::CameraManager>().GameplayCamera();
        const auto& plots = Get<Game::Saga::SagaViewManager>().GetBiomeView().BuildingHolders();
        for (const auto& biome : Get<Game::Saga::SagaSettings>().Biomes) {
            for (std::size_t index = 0; index < biome->UpgradableEntities.size(); ++index) {
                for (const auto& look : biome->UpgradableEntities[index].States) {
                    Entity& view = look.View.Load()->InstantiateInactive(&At(plots, index)->Owner());
                    const Rect bounds =
                        _painted.Of(Require(view.GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive)));
                    const Vec3 low = city.WorldToScreenPoint(Vec3(bounds.Min(), 0));
                    const Vec3 high = city.WorldToScreenPoint(Vec3(bounds.Max(), 0));
                    looks.push_back({index, look.View.Load()->Address(), Rect::FromCorners(Vec2(low), Vec2(high))});
                    view.DestroyImmediately();
                }
            }
        }
        return looks;
    }

    /// What the buildings that stand on the map paint, from the leftmost to the rightmost.
    Rect TheCity() {
        const Camera& city = Get<Game::CameraManager>().GameplayCamera();
        std::optional<Rect> drawn;
        for (const auto& plot : Get<Game::Saga::SagaViewManager>().GetBiomeView().BuildingHolders()) {
            for (const auto& sprite : plot->Owner().GetComponentsInChildren<SpriteRenderer>()) {
                const Rect bounds = _painted.Of(*sprite.Lock());
                const Vec2 low(city.WorldToScreenPoint(Vec3(bounds.Min(), 0)));
                const Vec2 high(city.WorldToScreenPoint(Vec3(bounds.Max(), 0)));
                drawn = drawn ? drawn->Union(Rect::FromCorners(low, high)) : Rect::FromCorners(low, high);
            }
        }
        return Require(drawn);
    }

    /// Three modules, "a", "b" and "c", in the map's column of that id, each as large as a widget of the columns.
    Core::UI::Injections FillColumn(std::string_view root) {
        WriteAsset("templates/ColumnModule.json", R"({"size": [240, 240], "UIModule": {}, "Image": {}, "Button": {}})");
        Core::UI::Injections modules;
        for (const char* id : {"a", "b", "c"}) {
            modules.push_back(std::make_shared<Core::UI::UIModuleInjection>("templates/ColumnModule", std::string(root),
                                                                            id, int(modules.size())));
        }
        Await(Find<Core::UI::UIModuleInjector>("MetaHUD").InjectAll(modules));
        Step(2);
        return modules;
    }

    PaintedBounds _painted;
};

TEST_P(OfferShapeTest, TheWindowsWidgetsAndShopCardKeepTheirButtonsWithinReach) {
    Boot();
    for (const char* type : {"StarterOffer", "BoostersOffer", "VideoOffer", "TreasureOffer"}) {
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
        ExpectAmountsReadApart(Find(window + "/Products"));
        PressKey(Key::Escape);
        WaitUntilGone(window);
    }
    Produce("TreasureOffer");
    RunFor(1);
    Look("MetaHUD/Offers", "widgets");
    OpenShop();
    RunFor(1);
    Look("Offers/BankOfferCard", "shop");
    // Every card of the shop that lists packs side by side, the offer's and the shop's own, in every language.
    const auto rows = Find("Scroll/Items").GetComponentsInChildren<Core::Items::PackListView>();
    EXPECT_GT(rows.size(), 1U);
    for (const EnumEntry& locale : EnumTableOf<Core::Localization::Locale>()) {
        SCOPED_TRACE(locale.name);
        Await(Get<Core::Localization::LocalizationManager>().Apply(
            static_cast<Core::Localization::Locale>(locale.value)));
        RunFor(0.5);
        for (const auto& row : rows) {
            ExpectAmountsReadApart(row->Owner());
        }
        EXPECT_THAT(Kit::AmountsReadAsOne(Find("BankWindow")), testing::IsEmpty());
    }
}

// Each offer of the catalogue can be live at the same time as every other, once each, so the catalogue is the most
// that the map must hold. Every look of every district's buildings is stood on its plot, since any of them may be what
// the map shows under the offers; and from the sixteenth level on, a banner takes a strip at the foot of the screen,
// or at its top on some phones.
TEST_P(OfferShapeTest, EveryOfferLiveAtOnceHasAReadableWidgetClearOfTheMapsButtonsEveryBuildingAndTheOthers) {
    const auto widgets = EveryOfferLive();
    ASSERT_FALSE(HasFailure());
    for (const auto& widget : widgets) {
        const std::string name = widget->Owner().PathInScene();
        Label& time = Require(widget->Owner().GetComponentInChildren<Label>());
        EXPECT_GE(DrawnSize(time), SmallestText - 0.01F) << name << ": " << time.Text();
        EXPECT_FALSE(time.Overflows()) << name << ": " << time.Text();
        const Vec2 reach = TapArea(Require(widget->Owner().GetComponentInChildren<Button>()));
        EXPECT_GE(std::min(reach.x, reach.y), SmallestTapArea) << name << ": " << reach.x << " by " << reach.y;
    }

    const std::vector<std::pair<std::string, std::optional<Core::AnchorPosition>>> banners = {
        {"", std::nullopt},
        {"-banner-at-the-foot", Core::AnchorPosition::BottomCenter},
        {"-banner-at-the-top", Core::AnchorPosition::TopCenter}};
    for (const auto& [strip, banner] : banners) {
        SCOPED_TRACE(strip);
        if (banner) {
            Core::UI::SafeArea::RegisterUnsafeArea("banner", *banner, GetParam().Size.y / 12);
        }
        RunFor(0.5);
        SaveCapture(fmt::format("offer-{}-all-widgets{}", GetParam().Name, strip));
        ExpectButtonsWithinReach(Find("MetaHUD/Offers"));

        std::vector<std::pair<std::string, Rect>> taken;
        for (const auto& [index, widget] : Get<Game::Saga::SagaViewManager>().UpgradeWidgets()) {
            taken.emplace_back(widget->Owner().PathInScene(), ScreenRectOf(widget->Owner().GetRect()));
        }
        for (const char* path : {"PlayButton", "CollectButton", "BiomeProgress", "BiomeProgress/Map",
                                 "BiomeProgress/Gift", "CoinWidget", "GemWidget", "BrickWidget", "Settings"}) {
            taken.emplace_back(path, ScreenRectOf(Find(path).GetRect()));
        }
        for (const auto& look : EveryLookOfEveryBuilding()) {
            taken.emplace_back(look.name, look.area);
        }
        for (const auto& widget : widgets) {
            const std::string name = widget->Owner().PathInScene();
            const Rect area = ScreenRectOf(widget->Owner().GetRect());
            for (const auto& [other, place] : taken) {
                EXPECT_FALSE(area.Overlaps(place)) << name << " covers " << other;
            }
            taken.emplace_back(name, area);
        }
        Core::UI::SafeArea::UnregisterUnsafeArea("banner");
    }

    // Whatever the clock shows, in any language, it fits its widget at the least size.
    Label& time = Require(widgets.front()->Owner().GetComponentInChildren<Label>());
    for (const EnumEntry& locale : EnumTableOf<Core::Localization::Locale>()) {
        Await(Get<Core::Localization::LocalizationManager>().Apply(
            static_cast<Core::Localization::Locale>(locale.value)));
        for (const std::int64_t seconds : LongestTimes) {
            time.SetText(Core::TimeText::Format(seconds, Core::TimeFormat::d_h_m_s_short, " "));
            EXPECT_GE(DrawnSize(time), SmallestText - 0.01F) << locale.name << ": " << time.Text();
            EXPECT_FALSE(time.Overflows()) << locale.name << ": " << time.Text();
        }
    }
}

// The offers' row, or their columns beside the city, closes up when an offer goes. A quick tap aimed at the one that
// has gone does not open the one that has moved under the finger; once that has stood still there, a tap opens it.
TEST_P(OfferShapeTest, AnOfferThatMovesUnderTheFingerOpensOnlyOnceItStandsStill) {
    EveryOfferLive();
    const auto moved = RemoveFirstOf(Find("MetaHUD/Offers"));
    ASSERT_TRUE(moved) << "no offer moved into the place of another";
    const auto [finger, next] = *moved;
    Tap(finger);
    RunFor(1);
    EXPECT_FALSE(TryFind("Frame")) << next->PathInScene() << " took a tap as it moved under the finger";
    ASSERT_TRUE(ScreenRectOf(next->GetRect()).Contains(finger));
    Tap(finger);
    WaitFor("Frame");
}

// The map's columns at its sides close up in the same way over a module that goes, whatever comes to stand in them.
TEST_P(OfferShapeTest, AModuleThatAColumnMovesUnderTheFingerIsPressedOnlyOnceItStandsStill) {
    EveryOfferLive();
    ASSERT_FALSE(HasFailure());
    auto& injector = Find<Core::UI::UIModuleInjector>("MetaHUD");
    for (const auto& [root, column] : {std::pair{"left", "Left"}, {"right", "Right"}}) {
        SCOPED_TRACE(column);
        const Core::UI::Injections modules = FillColumn(root);
        Entity& list = Find(fmt::format("MetaHUD/Safe/{}", column));
        std::string pressed;
        for (const auto& button : list.GetComponentsInChildren<Button>()) {
            button->Clicked.Connect([&pressed, &button = button->Owner()] {
                pressed = Require(button.GetComponent<Core::UI::UIModule>()).InstanceID();
            });
        }
        const auto moved = RemoveFirstOf(list);
        ASSERT_TRUE(moved) << "no module moved into the place of another";
        const auto [finger, next] = *moved;
        Tap(finger);
        EXPECT_EQ(pressed, "") << "a module took a tap as it moved under the finger";
        RunFor(1);
        ASSERT_TRUE(ScreenRectOf(next->GetRect()).Contains(finger));
        Tap(finger);
        EXPECT_EQ(pressed, "b");
        for (const auto& module : modules) {
            injector.Reject(module);
        }
        Step(2);
    }
}

// Nothing in a shipped build fills the map's columns at its sides, but an offer's look, which the live settings may
// change, can name one of them as its place. Wherever the offers stand, in their row or in columns of their own, the
// modules of those columns stand clear of every offer.
TEST_P(OfferShapeTest, EveryOfferAndEveryModuleOfTheSideColumnsStandApart) {
    const auto widgets = EveryOfferLive();
    ASSERT_FALSE(HasFailure());
    FillColumn("left");
    FillColumn("right");
    RunFor(1);
    SaveCapture(fmt::format("offer-{}-columns", GetParam().Name));
    for (const char* column : {"Left", "Right"}) {
        for (const auto& module : Find(fmt::format("MetaHUD/Safe/{}", column)).GetComponentsInChildren<Button>()) {
            const Rect area = ScreenRectOf(module->Owner().GetRect());
            for (const auto& widget : widgets) {
                EXPECT_FALSE(area.Overlaps(ScreenRectOf(widget->Owner().GetRect())))
                    << widget->Owner().PathInScene() << " lies over " << module->Owner().PathInScene();
            }
        }
    }
}

// A screen as wide as a tablet's gives its width to the city, rather than to filler at its sides, and neither an offer
// nor any of the map's buttons stands over a building, on any shape.
TEST_P(OfferShapeTest, TheCityTakesAWideScreensWidthWithNoOfferOrButtonOverABuilding) {
    const auto widgets = EveryOfferLive();
    ASSERT_FALSE(HasFailure());
    SaveCapture(fmt::format("offer-{}-city", GetParam().Name));

    const Vec2 screen(GetParam().Size);
    const Rect city = TheCity();
    if (screen.x * 4 >= screen.y * 3) {
        EXPECT_GE(city.width, 0.7F * screen.x) << "the buildings run from " << city.Min().x << " to " << city.Max().x;
    }

    std::vector<std::pair<std::string, Rect>> over;
    for (const auto& widget : widgets) {
        over.emplace_back(widget->Owner().PathInScene(), ScreenRectOf(widget->Owner().GetRect()));
    }
    for (const char* path : {"PlayButton", "CollectButton", "BiomeProgress", "CoinWidget", "GemWidget", "BrickWidget",
                             "Settings", "BankTab", "HomeTab", "AuctionTab"}) {
        over.emplace_back(path, ScreenRectOf(Find(path).GetRect()));
    }
    const auto looks = EveryLookOfEveryBuilding();
    for (const auto& look : looks) {
        for (const auto& [name, area] : over) {
            EXPECT_FALSE(area.Overlaps(look.area)) << name << " covers " << look.name;
        }
    }
}

using OfferBannerTest = OfferShapeTest;

// For a player who has played a while, whom the advert banner follows into every offer's window.
TEST_P(OfferBannerTest, NoOffersWindowLeavesALiveButtonUnderTheAdvertBanner) {
    Boot();
    for (const char* type : {"StarterOffer", "BoostersOffer", "VideoOffer", "TreasureOffer"}) {
        const std::string window = std::string(type, std::string_view(type).find("Offer")) + "Window";
        Display(Produce(type), window);
        RunFor(1);
        const std::set<std::string> under = Kit::LiveButtonsUnderTheFootStrip();
        EXPECT_TRUE(under.empty()) << window << ": " << fmt::format("{}", fmt::join(under, ", "))
                                   << " under the banner";
        PressKey(Key::Escape);
        WaitUntilGone(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfferBannerTest, testing::ValuesIn(Kit::BannerLookShapes()),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Shapes, OfferShapeTest,
                         testing::ValuesIn(Kit::PhonesBothWaysAnd({ScreenShape{"Notched", {411, 960}, 44, "de"},
                                                                   ScreenShape{"Tablet", {720, 960}, 0, "ar"},
                                                                   ScreenShape{"TabletEnglish", {720, 960}, 0, "en"},
                                                                   ScreenShape{"PhoneJapanese", {540, 960}, 0, "ja"}})),
                         testing::PrintToStringParamName());

} // namespace
