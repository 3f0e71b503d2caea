#include "app/Core.Triggers/ActionQueueTrigger.h"
#include "board/Game.CoreKernel.Tintrove/Views/LevelView.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/render/Renderer.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreeExitFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"
#include "meta/Game.Auction/InventoryController.h"
#include "meta/Game.Auction/TradeController.h"
#include "meta/Game.Auction/UI/AuctionWindow.h"
#include "meta/Game.Auction/UI/AuctionWindowModel.h"
#include "meta/Game.Saga/Map/MapWindow.h"
#include "meta/Game.Saga/View/BiomeView.h"
#include "services/Core.Notifications/NotificationProfile.h"
#include "shop/Game.Offers/UI/OfferWindow.h"
#include "tests/kit/game/OfferWindows.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/tutorial/TutorialTest.h"
#include "tutorial/Game.Advisor/HoleImage.h"
#include "tutorial/Game.Tutorial.Scripts/Level/LevelScript.h"
#include "ui/Core.UI/Alerts/AlertModels.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Tutorial {

using CoreKernel::TintroveCore::GameplayManager;

struct Shape {
    const char* Name;
    Vec2i Size;
    const char* Language = "en";
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.Name;
}

const auto Shapes =
    testing::Values(Shape{"phone", {540, 960}}, Shape{"tall", {450, 1050}}, Shape{"tablet", {720, 960}});
const auto ShapesBothWays = testing::Values(Shape{"phone", {540, 960}}, Shape{"tall", {450, 1050}},
                                            Shape{"tablet", {720, 960}}, Shape{"phoneAr", {540, 960}, "ar"},
                                            Shape{"tallAr", {540, 1260}, "ar"}, Shape{"tabletAr", {720, 960}, "ar"});

Rect Grow(const Rect& rect, float by) {
    return Rect::FromCorners(rect.Min() - by, rect.Max() + by);
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Min().x <= inner.Min().x && outer.Min().y <= inner.Min().y && outer.Max().x >= inner.Max().x &&
           outer.Max().y >= inner.Max().y;
}

/// Of `area`, how much lies in one of `parts` and outside all of `outside`, cut into the cells that their edges make.
float AreaIn(const Rect& area, const std::vector<Rect>& parts, const std::vector<Rect>& outside = {}) {
    std::vector<float> columns{area.Min().x, area.Max().x}, rows{area.Min().y, area.Max().y};
    for (const auto* list : {&parts, &outside}) {
        for (const Rect& rect : *list) {
            columns.insert(columns.end(), {std::clamp(rect.Min().x, area.Min().x, area.Max().x),
                                           std::clamp(rect.Max().x, area.Min().x, area.Max().x)});
            rows.insert(rows.end(), {std::clamp(rect.Min().y, area.Min().y, area.Max().y),
                                     std::clamp(rect.Max().y, area.Min().y, area.Max().y)});
        }
    }
    std::ranges::sort(columns);
    std::ranges::sort(rows);
    const auto within = [](const std::vector<Rect>& rects, Vec2 point) {
        return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
    };
    float sum = 0;
    for (std::size_t x = 1; x < columns.size(); ++x) {
        for (std::size_t y = 1; y < rows.size(); ++y) {
            const Rect cell = Rect::FromCorners({columns[x - 1], rows[y - 1]}, {columns[x], rows[y]});
            if (cell.width > 0 && cell.height > 0 && within(parts, cell.Center()) && !within(outside, cell.Center())) {
                sum += cell.width * cell.height;
            }
        }
    }
    return sum;
}

std::string Listed(const std::vector<Rect>& rects) {
    std::string text;
    for (const Rect& rect : rects) {
        text += fmt::format("{}({}, {}) to ({}, {})", text.empty() ? "" : ", ", rect.Min().x, rect.Min().y,
                            rect.Max().x, rect.Max().y);
    }
    return text;
}

/// What the veil leaves open on the screen: its holes may each be several rectangles side by side.
std::vector<Rect> VeilCuts() {
    std::vector<Rect> cuts;
    Entity* shade = MetaTest::TryFind("HoleTextWindow/Shade");
    const auto* image = shade ? shade->GetComponent<Advisor::HoleImage>() : nullptr;
    const Canvas* canvas = shade ? shade->GetComponentInParents<Canvas>() : nullptr;
    if (!image || !canvas) {
        return cuts;
    }
    for (const Rect& cut : image->Holes()) {
        const Vec2 low = canvas->WorldToScreen(shade->TransformPoint(Vec3(cut.Min(), 0)));
        const Vec2 high = canvas->WorldToScreen(shade->TransformPoint(Vec3(cut.Max(), 0)));
        cuts.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
    }
    return cuts;
}

/// What the player sees of one piece of the scene through the veil: of the pixels that it draws, as they show over
/// and under everything else, how many the veil leaves lit and how many it darkens, and where those lit lie.
struct Sight {
    int Lit = 0;
    int Dim = 0;
    std::optional<Rect> LitPart;
    std::optional<Rect> DimPart;

    /// Lit in part: more than `slack` pixels each way.
    bool Sliced(int slack) const { return Lit > slack && Dim > slack; }
};

/// Pixels of a piece and of the veil's holes are told apart by capturing the screen with and without each. A pixel
/// within `edge` pixels of where lit meets dark counts as neither: that is the veil's soft edge and rounding; nor does
/// one that the veil darkens inside one of the `holes`, where it rounds their corners.
class VeilSights {
public:
    VeilSights(std::function<Bitmap()> capture, int edge, const std::vector<Rect>& holes)
        : _capture(std::move(capture)), _edge(edge) {
        _shown = _capture();
        std::vector<bool> lit(_shown.Bytes.size() / 4, true);
        if (Entity* shade = MetaTest::TryFind("HoleTextWindow/Shade")) {
            const Bitmap unveiled = Without(*shade);
            for (std::size_t pixel = 0; pixel < lit.size(); ++pixel) {
                lit[pixel] = Same(_shown, unveiled, pixel);
            }
        }
        // Each pixel's kind where all within the edge share it: 1 lit, -1 dark, 0 at an edge.
        const int width = _shown.Width, height = _shown.Height;
        _kind.assign(lit.size(), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool here = lit[std::size_t(y) * width + x];
                bool alike = true;
                for (int dy = -_edge; dy <= _edge && alike; ++dy) {
                    for (int dx = -_edge; dx <= _edge && alike; ++dx) {
                        const int u = std::clamp(x + dx, 0, width - 1), v = std::clamp(y + dy, 0, height - 1);
                        alike = lit[std::size_t(v) * width + u] == here;
                    }
                }
                const bool rounded = !here && std::ranges::any_of(holes, [&](const Rect& hole) {
                    return hole.Contains({x + 0.5f, y + 0.5f});
                });
                _kind[std::size_t(y) * width + x] = alike && !rounded ? (here ? 1 : -1) : 0;
            }
        }
    }

    /// What the piece draws where nothing lies over it, and what of that the veil leaves lit. What shows of it inside
    /// `over`, the places of pieces drawn over it, through their rounded corners, counts with those.
    Sight Of(Entity& piece, const std::vector<Rect>& over = {}) const {
        const Bitmap without = Without(piece);
        Sight sight;
        const auto take = [](std::optional<Rect>& part, int x, int y) {
            const Rect pixel(float(x), float(y), 1, 1);
            part = part ? part->Union(pixel) : pixel;
        };
        for (std::size_t pixel = 0; pixel < _kind.size(); ++pixel) {
            if (_kind[pixel] == 0 || Same(_shown, without, pixel)) {
                continue;
            }
            const int x = int(pixel % _shown.Width), y = int(pixel / _shown.Width);
            if (std::ranges::any_of(over, [&](const Rect& place) { return place.Contains({x + 0.5f, y + 0.5f}); })) {
                continue;
            }
            if (_kind[pixel] > 0) {
                ++sight.Lit;
                take(sight.LitPart, x, y);
            } else {
                ++sight.Dim;
                take(sight.DimPart, x, y);
            }
        }
        return sight;
    }

private:
    /// The screen with every picture of the piece switched off for the moment.
    Bitmap Without(Entity& piece) const {
        std::vector<Component*> off;
        for (const auto& renderer : piece.GetComponentsInChildren<Renderer>()) {
            if (renderer->IsEnabled()) {
                off.push_back(renderer.Get());
            }
        }
        for (const auto& graphic : piece.GetComponentsInChildren<Graphic>()) {
            if (graphic->IsEnabled()) {
                off.push_back(graphic.Get());
            }
        }
        for (Component* component : off) {
            component->SetEnabled(false);
        }
        Bitmap picture = _capture();
        for (Component* component : off) {
            component->SetEnabled(true);
        }
        return picture;
    }

    /// Alike within rounding.
    static bool Same(const Bitmap& one, const Bitmap& other, std::size_t pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(int(one.Bytes[pixel * 4 + channel]) - int(other.Bytes[pixel * 4 + channel])) > 3) {
                return false;
            }
        }
        return true;
    }

    std::function<Bitmap()> _capture;
    int _edge;
    Bitmap _shown;
    std::vector<int> _kind;
};

/// The veil's soft edge and rounding, in pixels either side of where lit meets dark, and the pixels of a piece that
/// may show across it besides.
constexpr int SightEdge = 2;
constexpr int SightSlack = 4;

std::string ListedPart(const std::optional<Rect>& part) {
    return part ? Listed(std::vector<Rect>{*part}) : "nowhere";
}

/// The walks through the map and the auction on a phone, a tall phone and a tablet, where the hints and holes find
/// their places anew.
class WalkthroughTest : public TutorialTest, public testing::WithParamInterface<Shape> {
protected:
    void Configure(Platform& platform) override {
        TutorialTest::Configure(platform);
        platform.Screen.Size = GetParam().Size;
        platform.Language = GetParam().Language;
    }
    std::string CaptureName(const std::string& key) override {
        return fmt::format("tutorial-{}-{}", key, GetParam().Name);
    }

    Rect HoleRect() { return ScreenRectOf(Find("HoleTextWindow/Hole1").GetRect()); }
};

TEST_P(WalkthroughTest, TheHandsLeadANewPlayerThroughTheFirstLevelsTheFirstUpgradeAndTheFirstSale) {
    TapThrough("welcome.01");
    Read("welcome.02");
    TapHand();
    Read("blocks");
    EXPECT_FALSE(Get<GameplayManager>().HasTimer);
    SwipeWithHand();
    ExpectFree();
    _player.PlayToEnd();
    _player.LeaveWinWindow();

    // The pawnshop's hole shows the shop and its own upgrade button, and no other building's.
    Read("city.01");
    for (const auto& [index, widget] : Get<Saga::SagaViewManager>().UpgradeWidgets()) {
        const Rect button = ScreenRectOf(widget->Owner().GetRect());
        EXPECT_EQ(index == 0 ? Contains(HoleRect(), button) : !HoleRect().Overlaps(button), true)
            << index << ": the button " << Listed({button}) << ", the hole " << Listed({HoleRect()});
    }
    TapThrough("city.01");
    Read("city.02");
    TapHand();
    Read("city.03");
    TapHand();
    // The district's hole shows every building with its upgrade button, and its rim stays under the district's
    // header and the header's buttons.
    Read("city.04");
    for (const auto& [index, widget] : Get<Saga::SagaViewManager>().UpgradeWidgets()) {
        EXPECT_TRUE(Contains(HoleRect(), ScreenRectOf(widget->Owner().GetRect()))) << index;
    }
    const Rect rim = ScreenRectOf(Find("HoleTextWindow/Hole1/Rim").GetRect());
    for (const char* header : {"BiomeProgress", "BiomeProgress/Map", "BiomeProgress/Gift"}) {
        const Rect part = ScreenRectOf(Find(header).GetRect());
        EXPECT_FALSE(rim.Overlaps(part)) << header << ": the rim's top is at " << rim.Max().y
                                         << ", the header's foot at " << part.Min().y;
    }
    TapThrough("city.04");
    EXPECT_EQ(GetSaga().Biome()->UpgradeProgress(), 1);
    Read("city.05");
    TapHand();

    TapThrough("timer");
    Read("safe");
    EXPECT_TRUE(IsLocked());
    SwipeWithHand();
    ExpectFree();
    EXPECT_TRUE(Get<GameplayManager>().TimerStarted());
    for (const char* name : {"CoreBlocks", "MetaCity", "CoreTimer", "CoreSafe"}) {
        EXPECT_TRUE(IsDone(name)) << name;
    }
    _player.PlayToEnd();
    _player.LeaveWinWindow();

    // No hand leads to the next levels, but their lessons speak up, until the auction opens with its first sale.
    Use("PlayButton");
    TapThrough("layer.01");
    for (const LevelCheck::Move& move : LevelCheck::Solve(_player.Level()).Moves) {
        if (move.Layer == 0) {
            _player.Play(move);
        }
    }
    TapThrough("layer.02");
    _player.PlayToEnd();
    _player.LeaveWinWindow();
    for (int level = 4; level <= 6; ++level) {
        Use("PlayButton");
        for (int second = 0; second < 3; ++second) {
            RunFor(1);
            if (TryFind("UnlockTrickWindow")) {
                Use("UnlockTrickWindow/Claim");
            }
        }
        if (level == 6) {
            TapThrough("lock");
        }
        _player.PlayToEnd();
        _player.LeaveWinWindow();
    }
    PutTheFirstFindUpForSale();
    TapHand();
    WaitFor("SpeedupWindow");
    TapHand();
    TapHand();
    ExpectFree();
    EXPECT_TRUE(IsDone("AuctionFirst"));
}

TEST_P(WalkthroughTest, TheHandsLeadThroughTheFirstSaleAndLaterTheFirstAppraisal) {
    Hold("finds/Vase", 2);
    StartAfter(8);
    PutTheFirstFindUpForSale();
    EXPECT_TRUE(TryFind("Slot0/Speedup/Free"));
    const int gems = Held("Gem");
    TapHand();
    WaitFor("SpeedupWindow");
    // The window's veil takes every tap round it, so its hand has room to point at its full size.
    WaitFor("TapHand");
    Settle();
    SaveCapture(CaptureName("speedup-hand"));
    EXPECT_NEAR(Kit::HandSizeShown(Find("TapHand")), 1.0f, 0.01f);
    {
        // Turned up over the window's question, the fingertip still on the button, the same hand would hide what the
        // tap does.
        Entity& hand = Find("TapHand");
        const Vec3 scale = hand.LocalScale();
        const Vec3 at = hand.Position();
        const Rect confirm = Find("SpeedupWindow/Frame/Content/Confirm").GetRect().WorldRect();
        hand.SetPosition(Vec2(confirm.Center().x, confirm.Max().y - confirm.height * 0.1f));
        // Whichever way up it was placed, the glove above the button.
        for (const float way : {-1.0f, 1.0f}) {
            hand.SetLocalScale(scale * Vec3(1, way, 1));
            if (Find("TapHand/Figure/Glove").GetRect().WorldRect().Center().y > confirm.Max().y) {
                break;
            }
        }
        // Where the question stands within the glove's reach, the check names it.
        const Rect question = Find("SpeedupWindow/Frame/Content/Line").GetRect().WorldRect();
        if (Find("TapHand/Figure/Glove").GetRect().WorldRect().Overlaps(question)) {
            const std::set<std::string> covered = Kit::LiveButtonsCovered(*this, Kit::ShownCovers());
            EXPECT_TRUE(std::ranges::any_of(covered, [](const std::string& name) {
                return name.find("of the window SpeedupWindow") != std::string::npos;
            })) << fmt::format("{}", fmt::join(covered, ", "));
        }
        hand.SetLocalScale(scale);
        hand.SetPosition(at);
        Step(2);
    }
    TapHand();
    EXPECT_TRUE(IsDone("AuctionFirst"));
    EXPECT_EQ(Held("Gem"), gems);
    // The hand that points home says why, and leaves the sold find's claim in sight.
    Read("auction.04");
    EXPECT_TRUE(TryFind("TapHand"));
    EXPECT_FALSE(
        ScreenRectOf(Find("HoleTextWindow/Speech").GetRect()).Overlaps(ScreenRectOf(Find("Slot0/Claim").GetRect())));
    ExpectFindsHeadingInSight();
    TapHand();
    ExpectFree();

    // Without an appraiser the lesson could not be finished, so it must not begin.
    Hold("Appraiser", 0);
    Reboot();
    ExpectFree();
    Hold("Appraiser", 1);
    Read("appraiser.01");
    TapHand();
    WaitFor("AppraiserResultWindow");
    RunFor(5);
    SaveCapture(CaptureName("appraiser.verdict"));
    TakeTheVerdictToTheLessonsEnd();
}

// The clock's icon stands out past the pill's plate, above and to its side; the lesson's hole shows both whole.
TEST_P(WalkthroughTest, TheClocksLessonShowsTheWholeClock) {
    StartAfter(3);
    EnterLevelAfter(1);
    Read("timer");
    for (const char* part : {"CoreHUD/Timer/Plate", "CoreHUD/Timer/Clock", "CoreHUD/Timer/Digits"}) {
        const Rect shown = ScreenRectOf(Find(part).GetRect());
        EXPECT_TRUE(Contains(Grow(HoleRect(), 0.5f), shown))
            << part << " runs from (" << shown.Min().x << ", " << shown.Min().y << ") to (" << shown.Max().x << ", "
            << shown.Max().y << "), the hole from (" << HoleRect().Min().x << ", " << HoleRect().Min().y << ") to ("
            << HoleRect().Max().x << ", " << HoleRect().Max().y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(, WalkthroughTest, ShapesBothWays, testing::PrintToStringParamName());

/// The map's and the auction's lessons at the four shapes of phone and tablet, in both directions.
class LessonHoleTest : public WalkthroughTest {
protected:
    /// What the element draws on the screen, with the pictures and words that stand out past its edges.
    static Rect DrawnRect(Entity& element) {
        Rect area = ScreenRectOf(element.GetRect());
        const auto takeIn = [&area](const Graphic& graphic) {
            if (graphic.Alpha() > 0 && graphic.Owner().IsActiveInHierarchy()) {
                area = area.Union(ScreenRectOf(graphic.GetRect()));
            }
        };
        for (const auto& image : element.GetComponentsInChildren<Image>()) {
            // A soft light behind a find has faded out well inside its box.
            if (image->Owner().Name() != "Glow") {
                takeIn(*image.Lock());
            }
        }
        for (const auto& label : element.GetComponentsInChildren<Label>()) {
            takeIn(*label.Lock());
        }
        return area;
    }

    /// The district's truck, parked below the buildings, is seen whole through the veil or not at all: each part of
    /// what it draws, as its frames tell it, lies whole in the holes, or none does.
    void ExpectTheTruckWholeOrHidden(const std::string& key) {
        Read(key);
        const auto biomes = Scene::Current().FindComponents<Saga::BiomeView>();
        ASSERT_FALSE(biomes.empty()) << key;
        const Entity& truck = Require(biomes.front()->Owner().Find("Truck"));
        const Mat4 toScreen = Get<CameraManager>().GameplayCamera().WorldToScreenMatrix();
        std::vector<Rect> parts;
        if (const Entity* shape = truck.Find("Shape")) {
            for (const auto& frame : shape->GetComponentsInChildren<SpriteRenderer>()) {
                parts.push_back(Grow(BoundsOf(frame->Bounds(), toScreen), -0.5f));
            }
        }
        if (parts.empty()) {
            parts.push_back(Grow(BoundsOf(Require(truck.GetComponent<SpriteRenderer>()).Bounds(), toScreen), -0.5f));
        }
        float open = 0, drawn = 0;
        for (const Rect& part : parts) {
            open += AreaIn(part, VeilCuts());
            drawn += part.width * part.height;
        }
        EXPECT_TRUE(open == 0 || open >= drawn * (1 - 1e-4f))
            << key << ": " << open << " of the truck's " << drawn << " px show, the holes " << Listed(VeilCuts())
            << ", the truck " << Listed(parts);
    }

    /// Nothing of the district shows in part through the veil, as the player sees it: the truck, each building's
    /// picture and each building's upgrade pill is lit whole or dark whole. A lesson about one building (`taught`, its
    /// index) shows that building and its pill whole.
    void ExpectNoneLitInPart(const std::string& key, std::optional<int> taught = {}) {
        Read(key);
        const auto biomes = Scene::Current().FindComponents<Saga::BiomeView>();
        ASSERT_FALSE(biomes.empty()) << key;
        const Saga::BiomeView& biome = *biomes.front();
        struct Piece {
            std::string name;
            Entity* entity;
            bool whole = false;
        };
        std::vector<Piece> pieces{{"the truck", biome.Owner().Find("Truck")}};
        for (const auto& [index, state] : biome.CurrentStates()) {
            pieces.push_back(
                {fmt::format("the building {}", index), state ? &state->Owner() : nullptr, index == taught});
        }
        for (const auto& [index, widget] : Get<Saga::SagaViewManager>().UpgradeWidgets()) {
            pieces.push_back({fmt::format("the pill of the building {}", index), widget ? &widget->Owner() : nullptr,
                              index == taught});
        }
        ASSERT_TRUE(!taught || std::ranges::count_if(pieces, &Piece::whole) == 2)
            << key << ": the building " << *taught << " or its pill is not on the screen";
        const VeilSights sights([this] { return Capture(); }, SightEdge, VeilCuts());
        for (const auto& [name, piece, whole] : pieces) {
            if (piece && piece->IsActiveInHierarchy()) {
                const Sight sight = sights.Of(*piece);
                EXPECT_FALSE(sight.Sliced(SightSlack) || (whole && (sight.Dim > SightSlack || sight.Lit == 0)))
                    << key << ": " << name << " shows " << sight.Lit << " px lit, at " << ListedPart(sight.LitPart)
                    << ", and " << sight.Dim << " px dark, at " << ListedPart(sight.DimPart) << ", the holes "
                    << Listed(VeilCuts());
            }
        }
    }

    /// Each element that the lesson opens a hole for shows whole in one of its holes.
    void ExpectShownWhole(const std::string& key, std::initializer_list<std::string_view> anchors) {
        Read(key);
        std::vector<Rect> holes;
        for (const char* name : {"Hole1", "Hole2", "Hole3", "Hole4"}) {
            if (Entity* hole = TryFind(fmt::format("HoleTextWindow/{}", name))) {
                holes.push_back(ScreenRectOf(hole->GetRect()));
            }
        }
        for (const std::string_view anchor : anchors) {
            const Rect drawn = DrawnRect(Require(UI::AnchorManager::GetAnchor(anchor, 1)));
            EXPECT_TRUE(std::ranges::any_of(holes, [&](const Rect& hole) { return Contains(Grow(hole, 0.5f), drawn); }))
                << key << ": " << anchor << " draws from (" << drawn.Min().x << ", " << drawn.Min().y << ") to ("
                << drawn.Max().x << ", " << drawn.Max().y << ")" << [&] {
                       std::string text;
                       for (const Rect& hole : holes) {
                           text += fmt::format(", a hole from ({}, {}) to ({}, {})", hole.Min().x, hole.Min().y,
                                               hole.Max().x, hole.Max().y);
                       }
                       return text;
                   }();
        }
    }
};

const auto FourShapesBothWays =
    testing::Values(Shape{"phone", {540, 960}}, Shape{"tall", {540, 1260}}, Shape{"narrow", {411, 960}},
                    Shape{"tablet", {720, 960}}, Shape{"phoneAr", {540, 960}, "ar"}, Shape{"tallAr", {540, 1260}, "ar"},
                    Shape{"narrowAr", {411, 960}, "ar"}, Shape{"tabletAr", {720, 960}, "ar"});

TEST_P(LessonHoleTest, TheCitysHolesShowWhatTheyOpenOnWhole) {
    Hold("Brick", 20);
    StartAfter(1);
    ExpectTheTruckWholeOrHidden("city.01");
    ExpectNoneLitInPart("city.01", 0);
    TapThrough("city.01");
    ExpectShownWhole("city.02", {"collect_tutorial_button"});
    TapHand();
    ExpectShownWhole("city.03", {"1_building_widget"});
    ExpectTheTruckWholeOrHidden("city.03");
    ExpectNoneLitInPart("city.03", 1);
    TapHand();
    ExpectTheTruckWholeOrHidden("city.04");
    ExpectNoneLitInPart("city.04");
    TapThrough("city.04");
    Read("city.05");
    TapHand();
}

// The first lesson's hand on the play button, and the first win's on its claim.
TEST_P(LessonHoleTest, TheFirstLevelsHandsStayWholeOnTheScreen) {
    TapThrough("welcome.01");
    Read("welcome.02");
    TapHand();
    Read("blocks");
    SwipeWithHand();
    _player.PlayToEnd();
    // The appraiser's remarks on the win each wait for a tap before the hand comes.
    for (int second = 0; !TryFind("TapHand") && second < Patience; ++second) {
        Tap("WinWindow");
        RunFor(1);
    }
    TapHand();
}

TEST_P(LessonHoleTest, TheAuctionsHolesShowWhatTheyOpenOnWhole) {
    Hold("finds/Vase", 2);
    StartAfter(8);
    Read("auction.01");
    Tap("HoleTextWindow/Words");
    Step(3);
    ExpectShownWhole("auction.02", {"inventory_item_highlight", "auction_first_shelf_highliht"});
    TapHand();
    ExpectShownWhole("auction.03", {"trade_item_highlight"});
    TapHand();
    WaitFor("SpeedupWindow");
    TapHand();
    ExpectShownWhole("auction.04", {"switch_home_button", "trade_item_claim_anchor"});
    TapHand();
    ExpectFree();
    Hold("Appraiser", 1);
    Reboot();
    ExpectShownWhole("appraiser.01", {"inventory_item_highlight"});
    TapHand();
    WaitFor("AppraiserResultWindow");
    TakeTheVerdictToTheLessonsEnd();
}

INSTANTIATE_TEST_SUITE_P(, LessonHoleTest, FourShapesBothWays, testing::PrintToStringParamName());

TEST_F(TutorialTest, TheFirstMovesHandYieldsToTheQuitPromptUntilTheBlockHasLeft) {
    const auto askToQuit = [this] {
        PressKey(Key::Escape);
        WaitFor("QuitWindow");
        EXPECT_FALSE(TryFind("SwipeHand"));
        Use("QuitWindow/Stay");
        RunFor(1);
    };
    TapThrough("welcome.01");
    Read("welcome.02");
    TapHand();
    Read("blocks");
    askToQuit();
    SwipeWithHand();
    askToQuit();
    EXPECT_FALSE(TryFind("SwipeHand"));
    ExpectFree();
    _player.PlayToEnd();
    EXPECT_TRUE(IsDone("CoreBlocks"));
}

/// Quits at every hint of the first levels and the first upgrade, and starts again: the city's lesson comes back at the
/// step it had reached, every other one from its beginning, and no restart leaves the player where nothing leads on.
TEST_F(TutorialTest, QuittingAtAnyHintResumesOrRestartsItsLesson) {
    const auto quitAt = [this](const std::string& key) {
        Read(key);
        Reboot();
    };
    quitAt("welcome.01");
    TapThrough("welcome.01");
    quitAt("welcome.02");
    TapThrough("welcome.01");
    Read("welcome.02");
    TapHand();
    quitAt("blocks");
    TapThrough("welcome.01");
    Read("welcome.02");
    TapHand();
    Read("blocks");
    SwipeWithHand();
    ExpectFree();
    _player.PlayToEnd();
    _player.LeaveWinWindow();

    quitAt("city.01");
    TapThrough("city.01");
    quitAt("city.02");
    TapThrough("city.01");
    Read("city.02");
    TapHand();
    quitAt("city.03");
    Read("city.03");
    TapHand();
    quitAt("city.04");
    TapThrough("city.04");
    quitAt("city.05");
    EXPECT_EQ(GetSaga().Biome()->UpgradeProgress(), 1);
    TapThrough("city.04");
    Read("city.05");
    TapHand();

    // The level's lessons begin again with the level, which the player now finds by himself.
    quitAt("timer");
    ExpectFree();
    Use("PlayButton");
    TapThrough("timer");
    quitAt("safe");
    ExpectFree();
    Use("PlayButton");
    Read("safe");
    SwipeWithHand();
    ExpectFree();
    EXPECT_TRUE(Get<GameplayManager>().TimerStarted());
    for (const char* name : {"CoreBlocks", "MetaCity", "CoreTimer", "CoreSafe"}) {
        EXPECT_TRUE(IsDone(name)) << name;
    }
}

/// The same in the auction, whose lessons always begin again.
TEST_F(TutorialTest, QuittingAnAuctionLessonBeginsItAgain) {
    Hold("finds/Vase", 3);
    StartAfter(8);
    Read("auction.01");
    Reboot();
    TapThrough("auction.01");
    Read("auction.02");
    Reboot();
    PutTheFirstFindUpForSale();
    Reboot();
    ComeBackToTheFirstSale();
    TapHand();
    WaitFor("SpeedupWindow");
    TapHand();
    EXPECT_TRUE(IsDone("AuctionFirst"));
    TapHand();
    ExpectFree();
}

TEST_F(TutorialTest, ClaimingTheFirstSaleTakesAwayTheWordsAndTheHandThatPointHome) {
    SellTheFirstFindUpToItsLastWords(2);
    Use("Slot0/Claim");
    WaitFor("AppraiserRewardScreen");
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(TryFind("TapHand"));
    Use("AppraiserRewardScreen/Take");
    ExpectFree();
}

/// The words and the hand that point home stand over the finds, whose buttons their clear veil takes: a tap there lets
/// the lesson go and sells nothing, and the next one sells.
TEST_F(TutorialTest, ATapBesideTheWayHomeLetsTheFirstSalesLastWordsGoAndSellsNothing) {
    SellTheFirstFindUpToItsLastWords(3);
    WaitFor("TapHand");
    Use("InventoryEntry/Sell");
    EXPECT_EQ(Held("finds/Vase"), 2);
    ExpectFree();
    Use("InventoryEntry/Sell");
    EXPECT_EQ(Held("finds/Vase"), 1);
}

/// The lesson's slot shows what is truly left of its sale, which goes on running, also when the lesson begins again on
/// a shelf that the first run filled.
TEST_F(TutorialTest, TheFirstSalesClockShowsTheTimeLeftAndRuns) {
    // The clock is redrawn once a second, so it may lag by one.
    const auto expectTimeLeft = [this](std::string_view when) {
        const Auction::TradeItemModel sale = Get<Auction::TradeController>().GetModel().TradeItems.at(0);
        const std::int64_t left = sale.CompletionTime - TimeMachine::NowUnixSeconds();
        EXPECT_THAT(TextOf("Slot0/Time"), testing::AnyOf(TimeText::Format(left, TimeFormat::timer_mm_ss, ":"),
                                                         TimeText::Format(left + 1, TimeFormat::timer_mm_ss, ":")))
            << when;
    };
    Hold("finds/Vase", 3);
    StartAfter(8);
    PutTheFirstFindUpForSale();
    expectTimeLeft("as the lesson points at it");
    RunFor(3);
    expectTimeLeft("three seconds later");
    GetClock().Advance(65);
    Reboot();
    ComeBackToTheFirstSale();
    expectTimeLeft("when the lesson has begun again");
    RunFor(3);
    expectTimeLeft("three seconds after that");
    TapHand();
    WaitFor("SpeedupWindow");
    TapHand();
    EXPECT_TRUE(IsDone("AuctionFirst"));
    EXPECT_EQ(Get<Auction::TradeController>().GetModel().TradeItems.at(0).State, Auction::TradeItemState::ReadyToClaim);
}

/// Begun again while its sale runs, the lesson does not ask for a sale that is made, on a shelf that is full: it goes
/// on to that sale's speed-up, which costs nothing, and no hand stays behind over the window that it opens.
TEST_F(TutorialTest, TheFirstSalesLessonBegunAgainGoesOnToTheSpeedUpThatItGivesFree) {
    Hold("finds/Vase", 3);
    StartAfter(8);
    PutTheFirstFindUpForSale();
    Reboot();
    ComeBackToTheFirstSale();
    EXPECT_TRUE(Contains(Grow(ScreenRectOf(Find("HoleTextWindow/Hole1").GetRect()), 1),
                         ScreenRectOf(Find("Slot0/Speedup").GetRect())));
    EXPECT_FALSE(TryFind("HoleTextWindow/Hole2"));
    const int gems = Held("Gem");
    TapHand();
    WaitFor("SpeedupWindow");
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(Contains(ScreenRectOf(Find("SpeedupWindow").GetRect()), ScreenRectOf(Find("TapHand").GetRect())));
    TapHand();
    EXPECT_EQ(Held("Gem"), gems);
    const auto& sales = Get<Auction::TradeController>().GetModel().TradeItems;
    EXPECT_EQ(sales.at(0).State, Auction::TradeItemState::ReadyToClaim);
    EXPECT_EQ(sales.at(1).State, Auction::TradeItemState::Vacant);
    EXPECT_EQ(Held("finds/Vase"), 2);
    RunFor(3);
    EXPECT_TRUE(IsDone("AuctionFirst"));
    Read("auction.04");
    TapHand();
    ExpectFree();
    EXPECT_FALSE(IsLocked());
}

/// A tap on the sale's own speed-up, beside the hand, goes the same way and costs nothing either.
TEST_F(TutorialTest, TheFirstSalesLessonBegunAgainNeverChargesForTheSpeedUpThatItGives) {
    Hold("finds/Vase", 3);
    StartAfter(8);
    PutTheFirstFindUpForSale();
    Reboot();
    ComeBackToTheFirstSale();
    const int gems = Held("Gem");
    Use("Slot0/Speedup");
    Use("SpeedupWindow/Confirm");
    EXPECT_EQ(Held("Gem"), gems);
    EXPECT_EQ(Get<Auction::TradeController>().GetModel().TradeItems.at(0).State, Auction::TradeItemState::ReadyToClaim);
    RunFor(3);
    EXPECT_TRUE(IsDone("AuctionFirst"));
    TapHand();
    ExpectFree();
    EXPECT_FALSE(IsLocked());
}

/// A lesson begun again near the end of its sale may see the sale end under its card: then it has nothing to speed up,
/// and lets the player go home rather than point at a button that has gone.
TEST_F(TutorialTest, TheFirstSalesLessonEndsWhenItsSaleRunsOutUnderIt) {
    Hold("finds/Vase", 3);
    StartAfter(8);
    PutTheFirstFindUpForSale();
    GetClock().Advance(601);
    RunFor(3);
    EXPECT_TRUE(TryFind("Slot0/Claim"));
    EXPECT_TRUE(IsDone("AuctionFirst"));
    TapHand();
    ExpectFree();
    EXPECT_FALSE(IsLocked());
}

/// Nor does a lesson begun again after its sale has ended while the game was closed put that sale back on the clock,
/// nor ask for another on its full shelf: the find waits to be claimed, and the lesson lets the player go.
TEST_F(TutorialTest, TheFirstSalesLessonBegunAgainAfterItsSaleHasEndedLeavesItToBeClaimed) {
    Hold("finds/Vase", 3);
    StartAfter(8);
    PutTheFirstFindUpForSale();
    GetClock().Advance(601);
    Reboot();
    Read("auction.01");
    Tap("HoleTextWindow/Words");
    Step(3);
    RunFor(3);
    Read("auction.04");
    EXPECT_TRUE(TryFind("Slot0/Claim"));
    EXPECT_FALSE(TryFind("Slot0/Time"));
    EXPECT_TRUE(IsDone("AuctionFirst"));
    TapHand();
    ExpectFree();
    EXPECT_FALSE(IsLocked());
    const auto& sales = Get<Auction::TradeController>().GetModel().TradeItems;
    EXPECT_EQ(sales.at(0).State, Auction::TradeItemState::ReadyToClaim);
    EXPECT_EQ(sales.at(1).State, Auction::TradeItemState::Vacant);
}

/// Notes whether anything was still flying to its counter when the auction began to show.
class AuctionOpening final : public Object {
public:
    void Inject(Injector& in) override { in.Optional(_flights); }
    void Subscribe(Handlers& on) override { on(UI::WindowEvent::SHOW_INITIATION, &AuctionOpening::OnShow); }

    std::optional<bool> OverFlights;

private:
    void OnShow(const UI::WindowEvent& event) {
        if (event.Window == TypeOf<Auction::AuctionWindow>() && !OverFlights) {
            OverFlights = _flights && _flights->IsFlying();
        }
    }

    Ref<Core::Items::ItemsTransactionFly> _flights;
};

TEST_F(TutorialTest, TheFirstSaleOpensTheAuctionOnceWhatWasJustWonHasLanded) {
    Hold("finds/Vase", 1);
    Record<Progression::ProgressionProfile>().SetDeferredReward(std::make_shared<Rewards::Reward>(
        Items::Packs{Items::Consumable(Item("Coin"), 60), Items::Consumable(Item("Brick"), 3),
                     Items::Consumable(Item("finds/Crown"), 1)}));
    StartAfter(8);
    const auto opening = CurrentContainer().Create<AuctionOpening>();
    Read("auction.01");
    ASSERT_TRUE(opening->OverFlights);
    EXPECT_FALSE(*opening->OverFlights);
}

/// Keeps the model of every window shown, from the first frame of each run.
class WindowsWatch final : public Installer {
public:
    void Install(Container& container) override { container.Bind<ShownWindows>().Eager(); }
};

class AuctionLessonTest : public TutorialTest {
protected:
    Runtime::Installers Installers() override {
        Runtime::Installers all = TutorialTest::Installers();
        all.push_back(std::make_shared<WindowsWatch>());
        return all;
    }
};

TEST_F(AuctionLessonTest, TheFirstSaleBeginsOnceTheFindOfTheLevelJustWonIsHeld) {
    Hold("finds/Vase", 1);
    // As after a win: the level's find waits in the reward that the map pays out.
    Record<Progression::ProgressionProfile>().SetDeferredReward(
        std::make_shared<Rewards::Reward>(Items::Packs{Items::Consumable(Item("finds/Crown"), 1)}));
    StartAfter(8);
    Read("auction.01");
    EXPECT_EQ(Get<ShownWindows>().Last<Auction::AuctionWindowModel>().Inventory.Items.size(), 2u);
    EXPECT_EQ(GetActiveChildCount(Find("AuctionWindow/Items")), 2);
}

TEST_F(TutorialTest, QuittingTheAppraisersLessonBeginsItAgainWhenThereIsAnAppraiserToSpend) {
    Record<TutorialProfile>().CompleteTutorial(Named("AuctionFirst")->Reference());
    Hold("finds/Vase", 1);
    Hold("Appraiser", 1);
    StartAfter(8);
    Read("appraiser.01");
    Reboot();
    Read("appraiser.01");
    TapHand();
    WaitFor("AppraiserResultWindow");
    RunFor(5);
    Use("AppraiserResultWindow/Take");
    Read("appraiser.02");
    // The appraiser has been spent, so the lesson waits for the next one.
    Reboot();
    ExpectFree();
    EXPECT_FALSE(IsDone("AuctionAppraiser"));
    Hold("finds/Vase", 1);
    Hold("Appraiser", 1);
    Read("appraiser.01");
}

/// A player who has sold finds on the first shelves and holds one more, with an appraiser to spend. With both shelves
/// taken, the appraiser's lesson begins only once a claim has freed one.
class AppraiserLessonTest : public TutorialTest {
protected:
    void SellAndKeepOne(int sold) {
        Record<TutorialProfile>().CompleteTutorial(Named("AuctionFirst")->Reference());
        Hold("Appraiser", 0);
        Hold("finds/Vase", sold + 1);
        StartAfter(8);
        for (int slot = 0; slot < sold; ++slot) {
            ASSERT_TRUE(Get<Auction::AuctionManager>().TryBid(
                Get<Auction::InventoryController>().GetModel().Items.front(), slot));
            auto& trade = Get<Auction::TradeController>();
            ASSERT_TRUE(trade.TrySpeedup(trade.GetModel().TradeItems.at(slot), true));
        }
        Hold("Appraiser", 1);
    }

    /// Whether the appraiser's card stands over the window of a sale's proceeds.
    static bool HintOverWindow() { return !Hint().empty() && TryFind("AppraiserRewardScreen"); }
};

TEST_F(AppraiserLessonTest, WaitsForTheSoldWindowThatAClaimOpens) {
    SellAndKeepOne(2);
    Reboot();
    Use("AuctionTab");
    Tap("Slot0/Claim");
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_FALSE(HintOverWindow()) << "frame " << frame;
    }
    Use("AppraiserRewardScreen/Take");
    EXPECT_FALSE(TryFind("AppraiserRewardScreen"));
    Read("appraiser.01");
    TapHand();
    WaitFor("AppraiserResultWindow");
    EXPECT_TRUE(TryFind("AuctionWindow"));
}

/// What a trigger brings in its turn, such as an offer, would start beside the auction at once.
TEST_F(AppraiserLessonTest, AWindowThatComesInItsTurnWaitsUntilTheLessonHasLetGoOfTheScreen) {
    SellAndKeepOne(1);
    Reboot();
    Read("appraiser.01");
    Get<UI::WindowManager>().ShowAs(TriggerActionPriorities::Trigger,
                                    std::make_shared<UI::AlertWindowModel>("nointernet.header", "nointernet.text"));
    RunFor(2);
    EXPECT_FALSE(TryFind("AlertWindow"));
    TapHand();
    WaitFor("AppraiserResultWindow");
    RunFor(5);
    EXPECT_FALSE(TryFind("AlertWindow"));
    Use("AppraiserResultWindow/Take");
    TapThrough("appraiser.02");
    Read("appraiser.03");
    // It waits on for the auction, which holds the screen in the queue, to close.
    TapHand();
    Use("AlertWindow/Frame/Corner/Close");
    ExpectFree();
    EXPECT_TRUE(IsDone("AuctionAppraiser"));
}

/// The same player, with the game's own offers, which a start brings in its turn.
class AppraiserLessonAmongOffersTest : public AppraiserLessonTest {
protected:
    bool WithOffers() const override { return true; }

    static bool OfferUp() { return !Scene::Current().FindComponents<Offers::OfferWindow>().empty(); }
};

// After a loss, the lesson takes the player to the auction at the start that brings the coin chest's offer: neither
// opens under the other, and the first tap on what the lesson points at is the lesson's.
TEST_F(AppraiserLessonAmongOffersTest, AnOfferThatTheStartBringsWaitsUntilTheLessonHasLetGoOfTheScreen) {
    SellAndKeepOne(1);
    // A level lost, and the game closed on the card that says so; the appraiser, won meanwhile, is there at the start.
    Hold("Appraiser", 0);
    for (int second = 0; second < 10; ++second) {
        RunFor(1);
        Kit::CloseOfferWindows(*this);
    }
    Get<Progression::IProgressionManager>().ForceChangeCurrentLevel(9, true);
    _player.Enter();
    WaitForState(GameStates::Core);
    Get<GameplayManager>().StartTimer();
    _player.Level().SetTime(0.01f);
    WaitFor("LoseWindow");
    Hold("Appraiser", 1);
    Reboot();
    // The loss's own word comes first. As it goes, the start's offers and the lesson take the screen in turn, and the
    // player closes each offer as it comes.
    TapThrough("loss.01");
    int offers = 0;
    for (int frame = 0; frame < 1800 && Hint() != "tutorial.appraiser.01"; ++frame) {
        Step();
        ASSERT_FALSE(OfferUp() && (IsLocked() || !Hint().empty())) << "frame " << frame;
        if (frame % 30 == 0) {
            offers += Kit::CloseOfferWindows(*this);
        }
    }
    EXPECT_GT(offers, 0) << "no offer came at the start";
    Read("appraiser.01");
    EXPECT_FALSE(OfferUp());
    TapHand();
    WaitFor("AppraiserResultWindow");
    EXPECT_FALSE(OfferUp());
    RunFor(5);
    TakeTheVerdictToTheLessonsEnd();
}

TEST_F(TutorialTest, TheCityResumesAtItsStepAndPassesOverAnUpgradeThatCannotBePaid) {
    Hold("Brick", 20);
    StartAfter(1);
    TapThrough("city.01");
    TapHand();
    Read("city.03");
    Reboot();
    WaitUntil([] { return Hint() == "tutorial.city.03"; });
    Hold("Brick", 0);
    Reboot();
    WaitUntil([] { return Hint() == "tutorial.city.04"; });
}

TEST_F(TutorialTest, EachLossHintComesOnceAndLeavesNoLockBehind) {
    Record<StorageProfile>().Set(GameplayManager::NotWinKey, true);
    for (const char* hint : {"loss.01", "loss.02"}) {
        StartAfter(3);
        EXPECT_TRUE(GetSaga().BlockApplyingDeferredResultAndReward);
        TapThrough(hint);
        ExpectFree();
        EXPECT_FALSE(GetSaga().BlockApplyingDeferredResultAndReward);
    }
    Reboot();
    ExpectFree();
}

TEST_F(TutorialTest, TheWorldMapsHandYieldsToATouchAndGoesWithTheWindow) {
    StartAfter(3);
    Tap("BiomeProgress/Map");
    {
        // Input that somebody else holds off stays off when the hint has shown.
        const InputBlocker other("Test");
        WaitUntil([] { return Hint() == "tutorial.map"; });
        RunFor(1);
        EXPECT_EQ(Require(EventSystemContainer::Instance()).Counter(), 1);
    }
    TapThrough("map");
    EXPECT_TRUE(IsDone("MetaMap"));
    WaitFor("TapHand");
    Settle();
    Press({5, 400});
    Step(3);
    Release();
    EXPECT_FALSE(TryFind("TapHand"));
    WaitFor("TapHand", 4);
    Get<UI::WindowManager>().Hide<Saga::MapWindow>();
    ExpectFree();
}

TEST_F(TutorialTest, InputComesBackWhenTheRequestForNotificationsDoesNot) {
    StartAfter(10);
    EXPECT_GT(Require(EventSystemContainer::Instance()).Counter(), 0);
    ExpectFree();
    EXPECT_TRUE(IsDone("NotificationRequest"));
}

TEST_F(TutorialTest, APlayerWhoHasBeenAskedForNotificationsIsNotHeldForTheRequest) {
    Record<Core::Notifications::NotificationProfile>().CompleteRegistration();
    StartAfter(10);
    RunFor(3);
    EXPECT_FALSE(IsDone("NotificationRequest"));
    ExpectFree();
}

struct Lesson {
    const char* Tutorial;
    int LevelsWon;
    const char* Hint;
    /// Another lesson's hint that comes first in the same level.
    const char* After = nullptr;
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.Tutorial;
}

/// Each lesson in its level, on a phone, a tall and a narrow phone and a tablet: the board's place and size change
/// with the shape.
class LevelHintTest : public TutorialTest, public testing::WithParamInterface<std::tuple<Lesson, Kit::ScreenShape>> {
protected:
    void Configure(Platform& platform) override {
        TutorialTest::Configure(platform);
        std::get<Kit::ScreenShape>(GetParam()).ApplyTo(platform);
    }
    void BeforeFirstFrame() override {
        TutorialTest::BeforeFirstFrame();
        std::get<Kit::ScreenShape>(GetParam()).RegisterBanner();
    }
    std::string CaptureName(const std::string& key) override {
        return fmt::format("tutorial-{}-{}", key, std::get<Kit::ScreenShape>(GetParam()).Name);
    }

    /// The bar of boosters shows no part of itself around a card, as its price pills would below one.
    static void ExpectTheCardClearOfTheBoostersOrOverThemWhole() {
        Entity* bar = TryFind("CoreHUD/Safe/Tricks");
        if (!bar || !bar->IsActiveInHierarchy()) {
            return;
        }
        std::optional<Rect> drawn;
        for (const auto& image : bar->GetComponentsInChildren<Image>()) {
            // A booster's glow is clear until a lesson points at it.
            if (image->GetColor().a < 0.01f) {
                continue;
            }
            const Rect area = ScreenRectOf(image->Owner().GetRect());
            drawn = drawn ? drawn->Union(area) : area;
        }
        ASSERT_TRUE(drawn);
        const Rect card = ScreenRectOf(Find("HoleTextWindow/Card").GetRect());
        EXPECT_TRUE(!Grow(card, -0.5f).Overlaps(*drawn) || Contains(Grow(card, 0.5f), *drawn))
            << "the card from " << card.Min().y << " to " << card.Max().y << " px covers part of the boosters, from "
            << drawn->Min().y << " to " << drawn->Max().y << " px";
    }

    /// On the screen, what a lesson on the board teaches: the blocks or exits it speaks of, as they are drawn. Nothing
    /// for the lessons that speak of the whole board or of a part of the screen.
    std::vector<Rect> Taught(std::string_view tutorial, const Mat4& toScreen) {
        using namespace CoreKernel::TintroveCore;
        const LayerModel& layer = _player.Level().Layer();
        const ViewManager& views = Get<ViewManager>();
        std::vector<Rect> taught;
        const auto block = [&](const std::shared_ptr<BlockModel>& model) {
            if (const auto* view = model ? views.TryGetView<BlockView>(*model) : nullptr) {
                taught.push_back(BoundsOf(view->GetWorldBounds(), toScreen));
            }
        };
        const auto featured = [&]<class Feature>(std::type_identity<Feature>) {
            for (const auto& feature : layer.GetFeatures<Feature>()) {
                block(layer.TryGetBlock(feature->OwnerID()));
            }
        };
        if (tutorial == "CoreSafe") {
            block(layer.TryGetSafe());
        } else if (tutorial == "CoreFreeze") {
            featured(std::type_identity<FreezeFeatureModel>{});
        } else if (tutorial == "CoreBomb") {
            featured(std::type_identity<BombFeatureModel>{});
        } else if (tutorial == "CoreGum") {
            for (const auto& group : views.LinkedBlocksList()) {
                for (const auto& view : group->BlockViews()) {
                    taught.push_back(BoundsOf(view->GetWorldBounds(), toScreen));
                }
            }
        } else if (tutorial == "CoreFreeExit") {
            for (const auto& feature : layer.GetFeatures<FreeExitFeatureModel>()) {
                const auto* exit = layer.Exits().Find(feature->OwnerID());
                if (const auto* view = exit ? views.TryGetView<ExitView>(**exit) : nullptr) {
                    taught.push_back(ScreenRectOfExit(view->Owner()));
                }
            }
        }
        return taught;
    }

    /// No hole's edge runs across an exit: each exit is wholly inside a hole or wholly outside them all. The lock's
    /// lesson speaks of the whole board, so its hole also takes in every block and the frame with its corners.
    void ExpectHolesFrameWhatTheyShow(std::string_view tutorial) {
        const std::vector<Rect> holes = VeilCuts();
        if (holes.empty()) {
            return;
        }
        // Half a pixel either way is rounding, not a cut.
        const auto inside = [&](const Rect& piece) {
            const Rect whole = Grow(piece, -0.5f);
            return whole.width <= 0 || whole.height <= 0 ||
                   AreaIn(whole, holes) >= whole.width * whole.height * (1 - 1e-4f);
        };
        const auto cuts = [&](const Rect& piece) {
            return std::ranges::any_of(holes, [&](const Rect& hole) { return Grow(hole, -0.5f).Overlaps(piece); }) &&
                   !inside(piece);
        };
        std::vector<Rect> exits;
        for (const auto& view : Scene::Current().FindComponents<CoreKernel::TintroveCore::ExitView>()) {
            const Rect exit = ScreenRectOfExit(view->Owner());
            exits.push_back(exit);
            EXPECT_FALSE(cuts(exit)) << tutorial << ": a hole's edge crosses the exit at (" << exit.Min().x << ", "
                                     << exit.Min().y << ") to (" << exit.Max().x << ", " << exit.Max().y << ")";
        }
        const Mat4 toScreen = Get<CameraManager>().GameplayCamera().WorldToScreenMatrix();
        const auto& views = Get<CoreKernel::TintroveCore::ViewManager>().GetBlockViews();
        const auto& level =
            Require(Scene::Current().FindComponents<CoreKernel::TintroveCore::LevelView>().front().Lock());
        const Rect frame = BoundsOf(level.OutlineRect(), toScreen);
        const Rect field = Grow(BoundsOf(level.InnerBorderRect(), toScreen), 1);
        // What the hole may show besides what it teaches: every block it touches, drawn cell by cell, and the exits.
        std::vector<Rect> touched = exits;
        for (const auto& [id, view] : views) {
            const Rect bounds = view->GetWorldBounds();
            const Rect cells = view->GetWorldCells();
            // Each of its cells shows with the top that the block raises into the cell above, inside the borders; as
            // much of its foot lies under the top of the block below.
            const Vec2 below = cells.Min() - bounds.Min(), above = bounds.Max() - cells.Max();
            std::vector<Rect> faces;
            for (const Rect& cell : view->GetWorldCellRects()) {
                const Rect raised(cell.x, cell.y + above.y, cell.width, cell.height);
                faces.push_back(BoundsOf(raised, toScreen).Intersection(field));
            }
            const auto touches = [&](const Rect& hole) {
                return std::ranges::any_of(faces, [&](const Rect& cell) { return Grow(hole, -0.5f).Overlaps(cell); });
            };
            if (std::ranges::any_of(holes, touches)) {
                // Outline and shadow reach past the cells by the picture's own margins.
                for (const Rect& cell : view->GetWorldCellRects()) {
                    touched.push_back(
                        Grow(BoundsOf(Rect::FromCorners(cell.Min() - below, cell.Max() + above), toScreen), 0.5f));
                }
            }
        }
        // The frame's borders are taken in whole or left whole: no hole reaches into one, but where an exit stands in
        // it.
        if (!inside(frame)) {
            std::vector<Rect> clear = exits;
            for (Rect& exit : clear) {
                exit = Grow(exit, 1);
            }
            clear.push_back(field);
            std::vector<Rect> overFrame;
            for (const Rect& hole : holes) {
                if (const Rect part = hole.Intersection(frame); part.width > 0 && part.height > 0) {
                    overFrame.push_back(part);
                }
            }
            const float onBorder = AreaIn(frame, overFrame, clear);
            EXPECT_EQ(onBorder, 0) << tutorial << ": the holes " << Listed(holes)
                                   << " take in that many px of the frame's borders, from " << frame.Min().x << ", "
                                   << frame.Min().y << " to " << frame.Max().x << ", " << frame.Max().y
                                   << ", its field from " << field.Min().x << ", " << field.Min().y << " to "
                                   << field.Max().x << ", " << field.Max().y;
        }
        // What a hole shows stays about what it teaches, with room round it of a tenth of its size on each side and
        // half a cell, and the blocks and exits that it touches.
        if (const std::vector<Rect> taught = Taught(tutorial, toScreen); !taught.empty()) {
            // The rim goes round what the lesson teaches.
            std::vector<Rect> rims;
            for (const char* name : {"Hole1", "Hole2", "Hole3", "Hole4"}) {
                if (Entity* hole = TryFind(fmt::format("HoleTextWindow/{}", name))) {
                    rims.push_back(Grow(ScreenRectOf(hole->GetRect()), 1));
                }
            }
            for (const Rect& piece : taught) {
                EXPECT_TRUE(std::ranges::any_of(rims, [&](const Rect& rim) { return rim.Contains(piece.Center()); }))
                    << tutorial << ": no rim goes round " << Listed({piece}) << ", the rims " << Listed(rims);
            }
            std::vector<Rect> allowed = touched;
            const float cell = BoundsOf(views.begin()->second->GetWorldCellRects().front(), toScreen).width;
            for (const Rect& piece : taught) {
                allowed.push_back(Rect::FromCorners(piece.Min() - 0.1f * piece.Size() - cell / 2,
                                                    piece.Max() + 0.1f * piece.Size() + cell / 2));
            }
            float taughtArea = 0;
            for (const Rect& piece : taught) {
                taughtArea += piece.width * piece.height;
            }
            Rect all = holes.front();
            for (const Rect& hole : holes) {
                all = all.Union(hole);
            }
            const float shown = AreaIn(all, holes, allowed);
            EXPECT_LE(shown, 0.02f * taughtArea)
                << tutorial << ": the holes " << Listed(holes) << " show " << shown
                << " px beyond what the lesson teaches, " << Listed(taught)
                << ", and the blocks and exits they touch, whose area is " << AreaIn(all, holes) << " px";
        }
        // No block shows in part, as the player sees it: each one's picture with its shadow and outline, over and
        // under its neighbours', is lit whole or dark whole, within a pixel of the veil's edge.
        const VeilSights sights([this] { return Capture(); }, SightEdge, holes);
        // Where a block is drawn over another, each of its cells with its raised top.
        const auto order = [](const Entity& block) {
            int highest = std::numeric_limits<int>::min();
            for (const auto& renderer : block.GetComponentsInChildren<SpriteRenderer>()) {
                highest = std::max(highest, renderer->SortingOrder());
            }
            return highest;
        };
        for (const auto& [id, view] : views) {
            std::vector<Rect> over;
            for (const auto& [otherId, other] : views) {
                if (other != view && order(other->Owner()) > order(view->Owner())) {
                    const Rect bounds = other->GetWorldBounds(), cells = other->GetWorldCells();
                    const float raised =
                        std::max(0.f, (bounds.Max().y - cells.Max().y) - (cells.Min().y - bounds.Min().y));
                    for (const Rect& cell : other->GetWorldCellRects()) {
                        over.push_back(BoundsOf(Rect::FromCorners(cell.Min(), cell.Max() + Vec2(0, raised)), toScreen));
                    }
                }
            }
            const Sight sight = sights.Of(view->Owner(), over);
            EXPECT_FALSE(sight.Sliced(SightSlack))
                << tutorial << ": the block at " << ListedPart(BoundsOf(view->GetWorldBounds(), toScreen)) << " shows "
                << sight.Lit << " px lit, at " << ListedPart(sight.LitPart) << ", and " << sight.Dim << " px dark, at "
                << ListedPart(sight.DimPart) << ", the holes " << Listed(holes);
        }
        if (tutorial == "CoreLockkey") {
            EXPECT_TRUE(inside(frame)) << "the holes " << Listed(holes) << ", the board's frame from (" << frame.Min().x
                                       << ", " << frame.Min().y << ") to (" << frame.Max().x << ", " << frame.Max().y
                                       << ")";
        }
    }
};

TEST_P(LevelHintTest, ShowsInItsShippedLevel) {
    const auto [tutorial, levelsWon, hint, after] = std::get<Lesson>(GetParam());
    StartAfter(3);
    Record<StorageProfile>().Set(GameplayManager::NotWinKey, std::string_view(tutorial) == "CoreNotWin");
    EnterLevelAfter(levelsWon);
    if (after) {
        TapThrough(after);
    }
    Read(hint);
    ExpectHolesFrameWhatTheyShow(tutorial);
    ExpectTheCardClearOfTheBoostersOrOverThemWhole();
    if (std::string_view(tutorial) == "CoreSafe") {
        SwipeWithHand();
    } else {
        Tap("HoleTextWindow/Words");
        Step(3);
    }
    if (std::string_view(tutorial) == "CoreLayer") {
        ExpectFree();
        for (const LevelCheck::Move& move : LevelCheck::Solve(_player.Level()).Moves) {
            if (move.Layer == 0) {
                _player.Play(move);
            }
        }
        TapThrough("layer.02");
    }
    ExpectFree();
    EXPECT_TRUE(IsDone(tutorial));
}

const std::vector<Lesson> TapLessons = {Lesson{"CoreLayer", 2, "layer.01"}, Lesson{"CoreNotWin", 3, "again"},
                                        Lesson{"CoreLockkey", 5, "lock"},   Lesson{"CoreFreeze", 9, "freeze"},
                                        Lesson{"CoreFreeExit", 13, "exit"}, Lesson{"CoreGum", 17, "gum"},
                                        Lesson{"CoreBomb", 21, "bomb"}};
const auto Lessons = testing::ValuesIn(TapLessons);

/// With the safe's lesson, which waits for a move in its hole, after the clock's on the same level.
std::vector<Lesson> BoardLessons() {
    std::vector<Lesson> lessons = TapLessons;
    lessons.push_back(Lesson{"CoreSafe", 1, "safe", "timer"});
    return lessons;
}

/// Each lesson at each of the look tests' shapes, but under the advert banner only where its level comes late enough
/// for the banner, which the advert settings produce from the sixteenth level on.
std::vector<std::tuple<Lesson, Kit::ScreenShape>> LessonsOnTheirShapes() {
    constexpr int BannerFromLevel = 16;
    std::vector<std::tuple<Lesson, Kit::ScreenShape>> cases;
    for (const Lesson& lesson : BoardLessons()) {
        for (const Kit::ScreenShape& shape : Kit::LookShapes()) {
            if (!shape.Banner || lesson.LevelsWon + 1 >= BannerFromLevel) {
                cases.emplace_back(lesson, shape);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LevelHintTest, testing::ValuesIn(LessonsOnTheirShapes()), [](const auto& info) {
    return fmt::format("{}_{}", std::get<Lesson>(info.param).Tutorial, std::get<Kit::ScreenShape>(info.param).Name);
});

/// The free exit's lesson on a board of its own, where a second exit stands on the same side just past the free one:
/// a hole of the lesson's usual size would end partway along it.
class FreeExitBesideAnotherTest : public LevelHintTest {};

TEST_P(FreeExitBesideAnotherTest, TakesInWholeTheExitBesideIt) {
    StartAfter(3);
    // A test run counts as the first level, so the lesson is told to look for it there, and the first level's own
    // lesson is taken as given.
    Record<TutorialProfile>().CompleteTutorial(Named("CoreBlocks")->Reference());
    const DescriptorPtr lesson = Named("CoreFreeExit");
    auto& config = dynamic_cast<CoreKernel::TintroveCore::Tutorials::LevelScriptConfig&>(*lesson->Config);
    const Finally restore([&config, level = std::exchange(config.Level, 0)] { config.Level = level; });
    _player.Enter(
        {{{"       ", " AB... ", " AB...1", " .....1", " .....1", " .....*", " .....*", "       "}, "A1 B4"}});
    Read("exit");
    ExpectHolesFrameWhatTheyShow("CoreFreeExit");
    Tap("HoleTextWindow/Words");
    Step(3);
    ExpectFree();
}

INSTANTIATE_TEST_SUITE_P(, FreeExitBesideAnotherTest,
                         testing::Combine(testing::Values(Lesson{"CoreFreeExit", 13, "exit"}),
                                          testing::ValuesIn(Kit::PhonesBothWaysAnd(
                                              {Kit::ScreenShape{"Narrow", {411, 960}, 44, "en"},
                                               Kit::ScreenShape{"TabletArabic", {720, 960}, 0, "ar"}}))),
                         [](const auto& info) { return std::string(std::get<Kit::ScreenShape>(info.param).Name); });

/// Each lesson that ends with a tap and leaves the board to the player: the first block that he takes out as soon as
/// the hint lets go is paid for on the coin bar, and starts the clock.
class LessonFirstMoveTest : public TutorialTest, public testing::WithParamInterface<Lesson> {};

TEST_P(LessonFirstMoveTest, TheFirstBlockOutCountsAndStartsTheClock) {
    const auto [tutorial, levelsWon, hint, after] = GetParam();
    StartAfter(3);
    Record<StorageProfile>().Set(GameplayManager::NotWinKey, std::string_view(tutorial) == "CoreNotWin");
    EnterLevelAfter(levelsWon);
    Read(hint);
    Tap("HoleTextWindow/Words");
    const float time = _player.Level().Time();
    const std::size_t blocks = _player.Level().Layer().Blocks().size();
    for (const LevelCheck::Move& move : LevelCheck::Solve(_player.Level()).Moves) {
        _player.Play(move);
        if (_player.Level().Layer().Blocks().size() < blocks) {
            break;
        }
    }
    RunFor(1);
    ASSERT_LT(_player.Level().Layer().Blocks().size(), blocks);
    EXPECT_TRUE(Get<GameplayManager>().TimerStarted());
    EXPECT_LT(_player.Level().Time(), time);
    const float progress = _player.Level().CalculateProgress().Value;
    EXPECT_GT(progress, 0);
    EXPECT_NEAR(Find("CoreHUD/Progress").GetComponent<UI::ProgressBar>()->Value(), progress, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(, LessonFirstMoveTest, Lessons,
                         [](const auto& info) { return std::string(info.param.Tutorial); });

/// Each lesson quitted while it speaks: it begins again with its level, and the map between holds nobody.
class LessonRestartTest : public TutorialTest, public testing::WithParamInterface<Lesson> {};

TEST_P(LessonRestartTest, BeginsAgainWithItsLevel) {
    const auto [tutorial, levelsWon, hint, after] = GetParam();
    const bool afterLoss = std::string_view(tutorial) == "CoreNotWin";
    StartAfter(3);
    Record<StorageProfile>().Set(GameplayManager::NotWinKey, afterLoss);
    EnterLevelAfter(levelsWon);
    Read(hint);
    Reboot();
    if (afterLoss) {
        TapThrough("loss.01");
    }
    ExpectFree();
    EnterLevelAfter(levelsWon);
    TapThrough(hint);
    if (std::string_view(tutorial) == "CoreLayer") {
        // Left before the second layer, it has both of its hints to give again.
        Reboot();
        EnterLevelAfter(levelsWon);
        TapThrough(hint);
        EXPECT_FALSE(IsDone(tutorial));
    } else {
        EXPECT_TRUE(IsDone(tutorial));
    }
    ExpectFree();
}

INSTANTIATE_TEST_SUITE_P(, LessonRestartTest, Lessons,
                         [](const auto& info) { return std::string(info.param.Tutorial); });

} // namespace Game::Tutorial
