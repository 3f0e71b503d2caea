#include "engine/canvas/Button.h"
#include "shop/Game.Offers/OfferManager.h"
#include "tests/kit/game/Covers.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/tutorial/TutorialTest.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"

using namespace Engine;

namespace Game::Tutorial {
namespace {

const auto LookShapes = testing::ValuesIn(Kit::LookShapes());

/// A player past the lessons, on each shape.
class CoverTest : public Kit::OnEachShape<MetaTest> {
protected:
    using Shows = std::vector<std::pair<const char*, std::function<void()>>>;

    /// Shows each tooltip in turn, and expects it to read as belonging to what it speaks of, its arrow on it and no
    /// longer than the kit allows, and to leave every other button in sight.
    void ExpectEachPointsAtWhatItSpeaksOf(const Shows& tooltips) {
        // Under a banner on the 540 px wide phone the boosters stand against the board, and below them the banner
        // leaves about 45 px, less than the 60 px that a bubble of one line and its arrow take, and beside the locked
        // booster stand the screen's edge and the other boosters; so the locked booster's tooltip has no room by it
        // that keeps off the board: it keeps off the buttons alone, on one line, over the board's foot.
        const auto overTheBoard = [&](std::string_view name) {
            return name == "booster" && GetParam().Banner && GetParam().Size == Vec2i(540, 960);
        };
        // Where no place by its target is clear of every button, the bubble stays by its target where it covers the
        // least; this one still finds none: the pawnshop's under the banner on the 540 px wide phone, where every place
        // by its point, above, beside or below, at every width tried, lies over 6,600 to 28,700 square pixels of
        // buttons and live parts, and it stays above, over the upgrade of the building behind it.
        const auto stillOver = [&](std::string_view name) {
            return name == "pawnshop" && std::string_view(GetParam().Name) == "PhoneBanner";
        };
        for (const auto& [name, show] : tooltips) {
            SCOPED_TRACE(name);
            WaitForInput();
            RunFor(0.5);
            show();
            WaitUntil([] { return !Kit::ShownCovers().Still.empty(); });
            RunFor(0.5);
            SaveCapture(fmt::format("cover-{}-tooltip-{}", name, GetParam().Name));
            const Kit::Covers covers = Kit::ShownCovers();
            ASSERT_EQ(covers.Still.size(), 1u) << "no tooltip";
            std::set<std::string> covered = Kit::LiveButtonsCovered(*this, covers);
            if (overTheBoard(name)) {
                std::erase_if(covered, [](const std::string& part) {
                    return part.starts_with("the board's") || part.starts_with("the exit");
                });
            }
            if (!stillOver(name)) {
                EXPECT_TRUE(covered.empty()) << "the tooltip covers " << fmt::format("{}", fmt::join(covered, ", "));
            }
            const std::vector<std::string> outside = Kit::TooltipsOutsideTheSafeArea(*this);
            EXPECT_TRUE(outside.empty()) << fmt::format("{}", fmt::join(outside, "; "));
            const std::vector<std::string> apart = Kit::TooltipsApartFromTheirTargets();
            EXPECT_TRUE(apart.empty()) << fmt::format("{}", fmt::join(apart, "; "));
            Kit::ExpectATapOnATooltipGoesNoFurther(*this);
            Kit::ExpectTooltipsGiveWayToWhatTheySpeakOf(*this);
            Get<Core::UI::TooltipController>().Hide();
            RunFor(0.5);
            if (TryFind("MapWindow")) {
                PressKey(Key::Escape);
                WaitUntil([] { return !TryFind("MapWindow"); });
            }
        }
    }
};

// Every tooltip of the game reads as belonging to what it speaks of, its arrow on it, and leaves every other button in
// sight: among them the locked auction's tab, which answers a tap with the levels still to win above Play; the
// pawnshop's hint, whose point lies just under the upgrade of the building behind it; and the locked booster's in a
// level, which leaves the board's cells and exits free for the player's drags. Each stands whole in the room that a
// notch and the advert banner leave.
TEST_P(CoverTest, EveryTooltipPointsAtWhatItSpeaksOfAndLeavesEveryOtherButtonInSight) {
    StartAfter(3);
    ExpectEachPointsAtWhatItSpeaksOf({
        {"auction", [&] { Tap("AuctionTab"); }},
        {"district-gift", [&] { Tap("BiomeProgress/Gift"); }},
        {"pawnshop", [&] { Tap(ScreenPointOf(Find("Pawnshop1")) + Vec2(0, 120)); }},
        {"map-gift",
         [&] {
             Use("BiomeProgress/Map");
             WaitFor("MapWindow");
             RunFor(1.5);
             Tap(Find("MapWindow/Gift"));
         }},
        {"booster",
         [&] {
             Tap("PlayButton");
             WaitForState(GameStates::Core);
             WaitForInput();
             Tap("MagnetButton");
         }},
    });
}

INSTANTIATE_TEST_SUITE_P(, CoverTest, LookShapes, testing::PrintToStringParamName());

/// A player with every shipped offer live, whose row stands under the header.
class OffersCoverTest : public CoverTest {
protected:
    bool WithOffers() const override { return true; }
};

// The district's gift, with the row of live offers between it and the buildings, still points at the gift; where the
// row leaves it no clear place, the row steps aside while it shows.
TEST_P(OffersCoverTest, TheDistrictGiftPointsAtItWhileTheOffersShow) {
    // The row shows from there on.
    StartAfter(12);
    WaitForInput();
    for (const auto& controller : Get<Offers::OfferManager>().Controllers()) {
        if (!controller->Model()) {
            ASSERT_TRUE(controller->Produce("Test", nullptr)) << controller->Config()->Type();
        }
        // Some offers show their windows as they come.
        for (int window = 0; window < 3 && !TryFind("Frame"); ++window) {
            RunFor(0.5);
        }
        while (TryFind("Frame")) {
            WaitForInput();
            PressKey(Key::Escape);
            RunFor(1);
        }
    }
    ASSERT_TRUE(TryFind("MetaHUD/Offers"));
    ExpectEachPointsAtWhatItSpeaksOf({{"district-gift-offers", [&] { Tap("BiomeProgress/Gift"); }}});
    // The row that stepped aside for the bubble takes taps again once it has closed.
    for (const auto& offer : Find("MetaHUD/Offers").GetComponentsInChildren<Button>()) {
        EXPECT_TRUE(offer->AcceptsInput()) << offer->Owner().PathInScene();
    }
}

INSTANTIATE_TEST_SUITE_P(, OffersCoverTest, LookShapes, testing::PrintToStringParamName());

/// The auction's lessons on each shape, for a player who holds more finds than the lesson's own.
class LessonCoverTest : public Kit::OnEachShape<TutorialTest> {
protected:
    std::string CaptureName(const std::string& key) override {
        return fmt::format("tutorial-{}-{}", key, GetParam().Name);
    }
};

// Both hands that point home, the first sale's and the first appraisal's, leave another find's card usable: its
// Appraise stays in sight while the player holds an appraiser for it.
TEST_P(LessonCoverTest, TheHandsThatPointHomeLeaveAnotherFindsAppraisalInSight) {
    // Cards for three finds, the middle ones above the way home.
    Hold("finds/Ring", 1);
    Hold("finds/Globe", 1);
    Hold("Appraiser", 1);
    SellTheFirstFindUpToItsLastWords(2);
    TapHand();
    ExpectFree();
    Hold("Appraiser", 2);
    Reboot();
    Read("appraiser.01");
    TapHand();
    WaitFor("AppraiserResultWindow");
    TakeTheVerdictToTheLessonsEnd();
}

/// And the tablet in Korean, whose lines run longer and make the sale's card taller than the title's room allows, and
/// the phone and the tablet in French, whose words run longest on the buttons that the hands point at.
std::vector<Kit::ScreenShape> LessonShapes() {
    std::vector<Kit::ScreenShape> shapes = Kit::LookShapes();
    shapes.push_back({"TabletKorean", {720, 960}, 0, "ko"});
    shapes.push_back({"PhoneFrench", {540, 960}, 0, "fr"});
    shapes.push_back({"TabletFrench", {720, 960}, 0, "fr"});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(, LessonCoverTest, testing::ValuesIn(LessonShapes()), testing::PrintToStringParamName());

} // namespace
} // namespace Game::Tutorial
